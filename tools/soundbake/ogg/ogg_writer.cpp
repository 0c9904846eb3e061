/*
 * Encodes float channels with libvorbis and stores the result as an Ogg file. WriteOgg checks the
 * channels, sets up an Encoder, writes the header pages, then feeds samples in blocks; each block
 * becomes packets, and packets become pages. WritePage puts each page on disk, and its counts add
 * up to the returned size. An empty block at the end makes the encoder finish the stream, and only
 * then is the file closed and renamed.
 */
#include "ogg/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace aq::soundbake {

namespace {

constexpr int kBlockFrames = 4096;

// This closes the file when an exception leaves WriteOgg early; on success the pointer is released
// and closed by hand.
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

// Owns the libvorbis and libogg state of one encode so every exit path releases it.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // These flags record which parts were set up, so the destructor clears nothing that was never
  // initialised.
  bool analysisReady = false;
  bool streamReady = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (streamReady) ogg_stream_clear(&stream);
    if (analysisReady) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

size_t WritePage(FILE* f, const ogg_page& page) {
  size_t n = std::fwrite(page.header, 1, page.header_len, f);
  n += std::fwrite(page.body, 1, page.body_len, f);
  // Header and body are separate buffers, so their combined count is compared once; a full disk
  // shows up here as a short count.
  if (n != static_cast<size_t>(page.header_len + page.body_len)) {
    throw std::runtime_error("short write");
  }
  return n;
}

}  // namespace

size_t WriteOgg(const std::string& path, const std::vector<Mono>& channels,
                const OggSettings& settings) {
  if (channels.empty() || channels[0].empty()) throw std::runtime_error("empty clip: " + path);
  for (const Mono& c : channels) {
    if (c.size() != channels[0].size()) throw std::runtime_error("ragged channels: " + path);
  }
  const int nch = static_cast<int>(channels.size());
  const size_t frames = channels[0].size();

  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, nch, kSampleRate, settings.quality) != 0) {
    throw std::runtime_error("vorbis encoder refused settings: " + path);
  }
  vorbis_comment_add_tag(&e.comment, "ENCODER", "soundbake");
  if (!settings.title.empty()) vorbis_comment_add_tag(&e.comment, "TITLE", settings.title.c_str());
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  e.analysisReady = true;
  ogg_stream_init(&e.stream, static_cast<int>(settings.serial));
  e.streamReady = true;

  std::string tmp = path + ".tmp";
  std::unique_ptr<FILE, FileCloser> f(std::fopen(tmp.c_str(), "wb"));
  if (!f) throw std::runtime_error("cannot write " + tmp);

  size_t bytes = 0;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &headerComment);
  ogg_stream_packetin(&e.stream, &headerCode);
  ogg_page page;
  // Audio must start on a fresh page after the headers.
  while (ogg_stream_flush(&e.stream, &page) != 0) bytes += WritePage(f.get(), page);

  size_t done = 0;
  bool ended = false;
  while (!ended) {
    // For 10000 frames the passes take 4096, 4096, 1808 and then 0, and the last one signals the
    // end.
    size_t n = std::min<size_t>(kBlockFrames, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    } else {
      float** buf = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
      for (int c = 0; c < nch; ++c) {
        std::copy(channels[c].begin() + done, channels[c].begin() + done + n, buf[c]);
      }
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
      done += n;
    }
    // One block of input can yield no packet or several, so each stage is drained before more
    // samples go in.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) {
          bytes += WritePage(f.get(), page);
          // Only the page that carries the end-of-stream mark stops the outer loop.
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
  }
  // Closing flushes buffered data and can fail, so its result is checked before the rename
  // replaces an existing file.
  if (std::fclose(f.release()) != 0) throw std::runtime_error("cannot finish " + tmp);
  std::filesystem::rename(tmp, path);
  return bytes;
}

}  // namespace aq::soundbake
