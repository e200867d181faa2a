#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"
#include "engine/storage/TextTable.h"

namespace {

// Whether the character leaves ink when the font draws it on its own.
bool leavesInk(const engine::Font& font, char32_t c) {
  const std::u32string one(1, c);
  engine::Image canvas(std::max(1, font.measure(one)), std::max(1, font.lineHeight()));
  font.draw(one, canvas, 0, 0);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.pixel(x, y).a > 0) return true;
  return false;
}

// The word cards show their phonetic transcriptions in the system font: every letter of every
// card of the demo pack must come out with ink, IPA letters included.
TEST(PhoneticText, EveryWordCardTranscriptionDrawsEveryLetter) {
  const std::string pack = std::string(TINTAROO_BINARY_DIR) + "/assets/pack";
  if (!std::filesystem::exists(pack + "/strings.plist")) GTEST_SKIP() << "the demo asset pack is not built";
  char pattern[] = "/tmp/tintaroo-phonetic-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  engine::EngineOptions options;
  options.assetRoots = {pack};
  options.dataDir = pattern;
  {
    engine::Engine eng(options);
    eng.texts().load("strings.plist");
    std::shared_ptr<engine::Font> font = eng.fonts().systemFont("Arial", 70);
    ASSERT_NE(font, nullptr);
    for (int n = 1; n <= 10; ++n) {
      const std::string text = "[" + eng.texts().text("game622_objyb_" + std::to_string(n)) + "]";
      ASSERT_GT(text.size(), 2u) << n;
      for (char32_t c : engine::decodeUtf8(text))
        if (c != U' ') {
          EXPECT_TRUE(leavesInk(*font, c)) << "card " << n << " U+" << std::hex << int(c);
        }
    }
  }
  std::filesystem::remove_all(pattern);
}

}  // namespace
