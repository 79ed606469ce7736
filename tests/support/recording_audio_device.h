// The recording audio device lives with the sound code, where vamo-replay uses it too.
#pragma once

#include "sound/recording_audio_device.h"
