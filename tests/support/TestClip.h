#pragma once

#include <string>

namespace Pelmora::Video {

// Writes an H.264 clip in an MP4 file, `seconds` long at 30 frames a second: a green band across the top quarter,
// and below it red on the left half and blue on the right. False when the encoder is not there.
bool WriteTestClip(const std::string& path, int width, int height, float seconds);

}  // namespace Pelmora::Video
