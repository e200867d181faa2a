// Disposal must not depend on the way a frame is reached: stepping, jumping ahead (which skips
// drawing frames that are erased before they show) and going backwards (which redraws from the
// start) give the same pictures.
#include <filesystem>

#include "GifFixture.h"
#include "gif/GIFMovieData.h"

namespace {

using namespace giftest;

std::string fromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

constexpr uint32_t kBlack = packPixel(0, 0, 0, 255);

struct WalkCase {
  const char* name;
  const char* hex;
  std::vector<uint32_t> colours;  // the one pixel of each frame
};

class GifOneWayOrAnother : public GifFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(GifOneWayOrAnother, ShowsEachFrameTheSameStepJumpOrBackwards) {
  const WalkCase& c = GetParam();
  const std::string path = write(std::string(c.name) + ".gif", fromHex(c.hex));
  std::vector<uint32_t> shown;
  for (const std::vector<uint32_t>& frame : framesStepped(path)) shown.push_back(frame.empty() ? 0xDEADBEEF : frame[0]);
  EXPECT_EQ(shown, c.colours);
  // The jumps and the walk backwards are checked as the fixture tears down.
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GifOneWayOrAnother,
    ::testing::Values(
        // Green erased to the background, blue over it that restores to the erased canvas, then a
        // transparent pixel: the green must not come back.
        WalkCase{"restore_after_covered_erase",
                 "47494638396101000100f10000000000ff000000ff000000ff21f904080a0000002c000000000100010000020254010021f9"
                 "040c0a0000002c00000000010001000002025c010021f904050a0001002c00000000010001000002024c01003b",
                 {kGreen, kBlue, kBlack}},
        // The middle frame's first block erases, its last one keeps: it is kept, and shows through
        // the transparent last frame even when that frame is jumped to.
        WalkCase{"last_control_block_decides",
                 "47494638396101000100f10000000000ff000000ff000000ff21f904040a0000002c00000000010001000002024c010021f9"
                 "04080a00000021f904040a0000002c000000000100010000020254010021f904050a0003002c000000000100010000020"
                 "25c01003b",
                 {kRed, kGreen, kGreen}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GifFixture, EveryStrokeOrderGifOfTheDemoPackLooksTheSameEveryWay) {
  const std::filesystem::path strokes = std::filesystem::path(TINTAROO_BINARY_DIR) / "assets/pack/bihua";
  if (!std::filesystem::is_directory(strokes)) GTEST_SKIP() << "no demo pack built at " << strokes;
  int walked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(strokes)) {
    if (entry.path().extension() != ".gif") continue;
    expectSameFramesEveryWay(entry.path().string());
    ++walked;
  }
  EXPECT_GT(walked, 0);
}

}  // namespace
