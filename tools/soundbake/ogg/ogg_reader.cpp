/*
 * Decodes an Ogg Vorbis file through libvorbisfile into one float vector per channel, appending
 * block after block until the stream ends.
 */
#include "ogg/ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace aq::soundbake {

DecodedClip ReadOgg(const std::string& path) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) throw std::runtime_error("not a readable ogg: " + path);
  DecodedClip out;
  vorbis_info* info = ov_info(&vf, -1);
  out.sampleRate = static_cast<int>(info->rate);
  out.channels.resize(info->channels);
  int section = 0;
  while (true) {
    float** pcm = nullptr;
    // A call may return fewer frames than the 4096 asked for, so n decides how much is appended; 0
    // means end of stream.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&vf);
      throw std::runtime_error("corrupt ogg: " + path);
    }
    for (size_t c = 0; c < out.channels.size(); ++c) {
      out.channels[c].insert(out.channels[c].end(), pcm[c], pcm[c] + n);
    }
  }
  ov_clear(&vf);
  return out;
}

}  // namespace aq::soundbake
