// Files of a level pack: whole-file reads and writes, picture names from the
// catalogue's pattern, and pictures in either of the formats authors use.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/bitmap32.h"

// The folder of a file path ("" for a bare name), and a path joined onto a folder.
std::string FolderOf(const std::string& path);
std::string JoinPath(const std::string& folder, const std::string& name);

// Reads through the game's regular-file reader (ReadNamedFile): folders, pipes and
// devices are refused, and so is a file over MaxTextFileSize (the game's own cap for its
// text files); the error names the file as "cannot read 'NAME': ...".
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);
// Replaces a file through ReplaceFile (platform/replace_file.h), never writing through
// a link: a link in its place is refused (the tool makes none) or, with `replaceLinks`
// (--force), replaced itself; a pipe, device or folder in its place is refused too.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error,
                    bool replaceLinks = false);

// Reads the folder's palyak.dat with the game's own reader into the game's catalogue,
// keeping its bytes; false after telling `err` why it could not.
bool LoadFolderCatalogue(const std::string& folder, std::string& bytes, std::ostream& err);

// The picture file name of level `index` (the game's own formatting). For writing,
// names must also stay inside the folder: no path separators, not "." or "..".
bool PictureNameOf(const std::string& pattern, int32_t index, std::string& name, std::string& error);
bool IsPlainFileName(const std::string& name);

// A PNG or BMP picture, told by its first bytes (not by its name), read as a regular
// file and refused when the header claims more than the game's largest picture
// (MaxLevelPictureSide) before it is decoded.
bool LoadAuthorPicture(const std::string& path, Bitmap32& picture, std::string& error);
