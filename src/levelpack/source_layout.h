// A pack source as its author wrote it, cut into the pieces an editor can move: the
// head (up to the `pattern` line), each level's own lines (its block, with the comment
// lines directly above it), the text between blocks (blank lines, stage separators)
// and the tail. Put back together unchanged, the pieces are the file byte for byte;
// a level whose properties changed has only the lines of those properties rewritten.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levelpack/level_source.h"

struct SourceLayout {
  std::string Head;                 // from the file's first byte through the `pattern` line
  std::vector<std::string> Gaps;    // Gaps[k]: the text between the previous piece and level k's lines
  std::vector<std::string> Blocks;  // Blocks[k]: level k's own lines, as written
  std::string Tail;                 // after the last level's last key line
  std::string LineEnd = "\n";       // the file's own line break, for lines an editor adds
};

// Cuts a source that ParseLevelSource accepted (one block per `level` line, in order).
SourceLayout LayoutOfSource(std::string_view text);

// The pieces put together; a piece whose last line has no line break gets one when
// more text follows it.
std::string SourceText(const SourceLayout& layout);

// The layout of a source written from nothing: the usual head and no levels.
SourceLayout NewSourceLayout(const std::string& patternCp1250);

// Level `was` as `block` writes it, changed into `now`: lines whose value is the same
// stay byte for byte (comments, spacing, the `code X` or `numbers A B` form); the
// others get the new value behind their own key and indentation. A `tools` line is
// added before the first `text` line when the level gains tools and had none.
std::string RewriteLevelBlock(const std::string& block, const SourceLevel& was, const SourceLevel& now,
                              const std::string& lineEnd);

// The lines of a level the source did not have: `code X` when the code is one the
// numbers come from, else `numbers A B`.
std::string NewLevelBlock(const SourceLevel& level, const std::string& lineEnd);

// Whether two levels would be written the same (code numbers, picture, numbers, tools
// and texts; not where they were read from).
bool SameWrittenLevel(const SourceLevel& a, const SourceLevel& b);

// Whether a piece between blocks holds nothing but blank lines.
bool IsBlankGap(const std::string& gap);
