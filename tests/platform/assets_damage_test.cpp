// Every way an asset folder can be damaged gives one line that names the file and says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/log.h"
#if __has_include("platform/sdl/sdl_sheet_pixels.h")
#include "platform/sdl/sdl_sheet_pixels.h"
// Set just where the header can be included, so the decoding test below is compiled out of builds
// without the SDL part.
#define AQ_HAS_SHEET_PIXELS 1
#endif
#include "support/log_lines.h"

namespace aq {
namespace {

namespace fs = std::filesystem;

using Lines = test::LogLines;

// Replaces the whole file or creates it. The stream is a temporary, so the bytes are flushed and
// the file closed before the next statement reads it.
void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
// Gives an empty string when the file cannot be opened, as the iterator is then at its end from
// the start.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small real folder: two sheets and one sound from the build's baked assets.
class AssetDamage : public ::testing::Test {
 protected:
  // Runs before each test and again for each row of the damage table, so it first wipes what an
  // earlier round left. The process id in the name keeps test processes running side by side out
  // of each other's folder.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("aq-assets-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sprites");
    fs::create_directories(dir / "audio");
    const fs::path built = AQ_ASSET_DIR;
    fs::copy_file(built / "sprites/pet_brinkley.atlas", dir / "sprites/pet_brinkley.atlas");
    fs::copy_file(built / "sprites/pet_brinkley.png", dir / "sprites/pet_brinkley.png");
    fs::copy_file(built / "sprites/pet_shrapnel.atlas", dir / "sprites/pet_shrapnel.atlas");
    fs::copy_file(built / "sprites/pet_shrapnel.png", dir / "sprites/pet_shrapnel.png");
    fs::copy_file(built / "audio/fx_tap.ogg", dir / "audio/fx_tap.ogg");
    // The index names just the one sound copied above, so the undamaged folder has nothing missing
    // to report.
    Write(dir / "audio/index.txt", "fx_tap 0.226 sfx\n");
  }
  void TearDown() override {
    Assets::Clear();
    Assets::Load();  // the build's, for whatever runs next in this process
    fs::remove_all(dir);
  }
  fs::path dir;
};

// One way to harm the folder and the report it must give. An empty file name marks the undamaged
// case, which must report nothing.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> harm;
  const char* file;    // named in the line
  const char* reason;  // said in the line
  // When set, Assets::Load must return false. Otherwise it returns true although one file is bad.
  bool fatal;          // the folder as a whole is unusable
};

const Damage kDamages[] = {
    {"intact", [](const fs::path&) {}, "", "", false},
    {"folder missing", [](const fs::path& d) { fs::remove_all(d); }, "sprites", "no sprites folder", true},
    {"sprites folder missing", [](const fs::path& d) { fs::remove_all(d / "sprites"); }, "sprites", "no sprites folder", true},
    {"no atlas", [](const fs::path& d) {
       // Both atlases go but the folder and its pictures stay, which separates this reason from
       // "no sprites folder".
       for (const char* a : {"sprites/pet_brinkley.atlas", "sprites/pet_shrapnel.atlas"}) fs::remove(d / a);
     }, "sprites", "no atlas", true},
    {"garbled atlas", [](const fs::path& d) { Write(d / "sprites/pet_brinkley.atlas", "\x01\x02 garbage\nimage\n"); },
     "pet_brinkley.atlas", "names no picture", false},
    {"atlas line cut", [](const fs::path& d) {
       // The added line stops after two numbers while the lines before it stay whole, so the one
       // bad line is what gets reported.
       Write(d / "sprites/pet_brinkley.atlas", Read(d / "sprites/pet_brinkley.atlas") + "sprite half 1 2\n");
     }, "pet_brinkley.atlas", "cannot be read", false},
    {"picture missing", [](const fs::path& d) { fs::remove(d / "sprites/pet_brinkley.png"); }, "pet_brinkley.png",
     "No such file", false},
    {"picture not a PNG", [](const fs::path& d) { Write(d / "sprites/pet_brinkley.png", "hello"); }, "pet_brinkley.png",
     "is not a PNG", false},
    {"picture of another size", [](const fs::path& d) {
       // The atlas is changed and the picture left alone, so the two disagree by one: 65 against
       // 66. The sheet must be 1060 by 65 for this: if the text is not found, replace throws
       // std::out_of_range and the test fails here.
       std::string atlas = Read(d / "sprites/pet_brinkley.atlas");
       atlas.replace(atlas.find("1060 65"), 7, "1060 66");
       Write(d / "sprites/pet_brinkley.atlas", atlas);
     }, "pet_brinkley.png", "its atlas says", false},
    {"sound missing", [](const fs::path& d) { fs::remove(d / "audio/fx_tap.ogg"); }, "fx_tap.ogg", "No such file", false},
    {"sound garbage", [](const fs::path& d) { Write(d / "audio/fx_tap.ogg", std::string(500, 'x')); }, "fx_tap.ogg",
     "not an Ogg", false},
    {"sound index missing", [](const fs::path& d) { fs::remove(d / "audio/index.txt"); }, "index.txt", "no sound index",
     true},
    {"sound index line cut", [](const fs::path& d) { Write(d / "audio/index.txt", "fx_tap 0.226 sfx\nfx_x\n"); },
     "index.txt", "line 2", false},
};

// For each row, builds a fresh folder, harms it, loads it and gathers what was said.
TEST_F(AssetDamage, EachDamageGivesOneLineWithPathAndReason) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.name);
    fs::remove_all(dir);
    SetUp();
    d.harm(dir);
    // Drops what the last round loaded, so the sprite lookup in the intact case cannot be answered
    // by older data.
    Assets::Clear();
    // Made anew in each round and after the setup, so lines from other rounds are not counted.
    Lines log;
    const bool ok = Assets::Load(dir.string());
    EXPECT_EQ(ok, !d.fatal);
    std::vector<std::string> said = log.lines;
    // A report may come through the log or through Problem(). Both go into one list, so a damage
    // told in both places counts as two and fails.
    if (!Assets::Problem().empty()) said.push_back(Assets::Problem());
    if (std::string(d.file).empty()) {
      // The streamed message is evaluated just when the check fails, and then said has a first
      // entry.
      EXPECT_TRUE(said.empty()) << said[0];
      // Shows that the silence comes from a real load and not from a load that did nothing.
      EXPECT_NE(Assets::GetSprite("brinkleyswim_0"), nullptr);
      continue;
    }
    ASSERT_EQ(said.size(), 1u) << said[0] << (said.size() > 1 ? "\n" + said[1] : "");
    EXPECT_NE(said[0].find(d.file), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(d.reason), std::string::npos) << said[0];
  }
}

#ifdef AQ_HAS_SHEET_PIXELS
// A picture cut short passes the header check; the decoder names it and says why, and keeps
// nothing of it. A palette sheet and a full-colour one.
TEST_F(AssetDamage, TruncatedPictureIsReportedWhenDecoded) {
  // The setup copies the first picture but not bg_menu.png, which is fetched from the build's
  // assets below.
  for (const char* name : {"sprites/pet_brinkley.png", "sprites/bg_menu.png"}) {
    SCOPED_TRACE(name);
    const fs::path png = dir / name;
    if (!fs::exists(png)) fs::copy_file(fs::path(AQ_ASSET_DIR) / name, png);
    const std::string whole = Read(png);
    // The header sits at the start of a PNG and survives the cut, so Open succeeds and the loss
    // shows first when the pixels are decoded.
    Write(png, whole.substr(0, whole.size() / 2));
    Lines log;
    SheetPixels pixels(png.string());
    std::string error;
    ASSERT_TRUE(pixels.Open(error)) << error;
    // Asking for the view triggers the decoding. On failure the view has zero width instead of
    // half a picture.
    EXPECT_EQ(pixels.View().w, 0);
    pixels.View();  // asked again: still the one line
    EXPECT_EQ(pixels.Bytes(), 0u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(png.string()), std::string::npos) << log.lines[0];
    // More than 20 characters besides the path must be there, so a line with the bare path fails.
    EXPECT_GT(log.lines[0].size(), png.string().size() + 20) << log.lines[0];  // a reason follows the path
  }
}
#endif

}  // namespace
}  // namespace aq
