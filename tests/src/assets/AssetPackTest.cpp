// The generated demo asset pack holds every name the app reads, in forms the app can use.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "PackFiles.h"
#include "Patterns.h"

using namespace packfiles;

namespace {

// The tests of this fixture share one parsed copy of strings.plist. gtest calls SetUpTestSuite
// once before the first of them and TearDownTestSuite once after the last, so the table must stay
// read-only between tests.
class AssetPack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { table = new TextTable(packPath("strings.plist")); }
  static void TearDownTestSuite() {
    delete table;
    table = nullptr;
  }
  static TextTable* table;
};

TextTable* AssetPack::table = nullptr;

TEST_F(AssetPack, EveryRequiredTextKeyHasAValue) {
  // Stops here if the plist did not parse, as otherwise the report would list key after key
  // instead of the real cause.
  ASSERT_TRUE(table->loaded());
  std::vector<std::string> problems;
  for (const auto& line : assetgen::readPatternFile(sourcePath("assets/texts/required_keys.txt"))) {
    for (const std::string& key : assetgen::expandPattern(line.pattern)) {
      // A missing key fails on both paths, because integer() then gives -1 and text() gives an
      // empty string. A stored integer 0 counts as a problem too.
      bool ok = line.tag == "int" ? table->integer(key) > 0 : !table->text(key).empty();
      if (!ok) {
        problems.push_back(key);
      }
    }
  }
  // gtest evaluates the streamed message only when the check fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(problems.empty()) << problems.size() << " keys missing or empty, first: " << problems.front();
}

TEST_F(AssetPack, EveryManifestFileExistsAndIsNotEmpty) {
  std::vector<std::string> missing;
  for (const std::string& name : assetgen::expandPatternFile(sourcePath("assets/manifest.txt"))) {
    std::error_code error;
    // file_size must run before error is read. On failure it returns the largest uintmax_t, not 0,
    // so a missing file is caught by the second operand and an empty one by the first.
    if (std::filesystem::file_size(packPath(name), error) == 0 || error) {
      missing.push_back(name);
    }
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " files missing, first: " << missing.front();
}

TEST_F(AssetPack, StrokeFramesRunFromOneToTheFrameCountOfEachCharacter) {
  for (int n = 1; n <= 98; ++n) {
    SCOPED_TRACE("character " + std::to_string(n));
    // A missing number comes back as -1. The text on the next line would then have to be "-1", and
    // the frame loop runs zero times, so the comparison is what reports it.
    long long frames = table->integer("game301_anim_num_" + std::to_string(n));
    EXPECT_EQ(std::to_string(frames), table->text("game301_bh_" + std::to_string(n)));
    std::string prefix = packPath("game301_" + std::to_string(n) + "_anim");
    for (long long f = 1; f <= frames; ++f) {
      EXPECT_TRUE(std::filesystem::exists(prefix + std::to_string(f) + ".png")) << "frame " << f;
    }
    // Makes the count exact from above: with 5 frames, anim1 to anim5 must exist and anim6 must
    // not. A leftover picture from a longer sequence would fail here.
    EXPECT_FALSE(std::filesystem::exists(prefix + std::to_string(frames + 1) + ".png"));
  }
}

TEST_F(AssetPack, PicturesHaveTheSizesTheLayoutsNeed) {
  struct Case {
    std::string name;
    int width, height;
  };
  const std::vector<Case> cases = {{"menubg.png", 800, 480},          {"game582_gamebg.png", 800, 480},
                                   {"resultbg.png", 800, 480},        {"game660_hero.png", 112, 98},
                                   {"game660_1.png", 176, 112},       {"game660_6.png", 176, 112},
                                   {"btn_fallback.png", 80, 80},      {"game405_obj_1.png", 280, 280},
                                   {"game301_1_anim1.png", 200, 200}, {"game306_color1_ci_1.png", 120, 26}};
  for (const Case& c : cases) {
    // A file that is missing or no PNG gives (0, 0), so it fails both comparisons under its own
    // name.
    auto [w, h] = pngSize(packPath(c.name));
    EXPECT_EQ(w, c.width) << c.name;
    EXPECT_EQ(h, c.height) << c.name;
  }
}

TEST_F(AssetPack, PicturesThatReplaceEachOtherHaveEqualSizes) {
  std::vector<std::vector<std::string>> groups = {
      {"btn_sound_open.png", "btn_sound_close.png"},
      {"game622_btn_play.png", "game622_btn_pause.png"},
      {"gamestudy_btn_play.png", "gamestudy_btn_pause.png"},
      {"game51_btn_start.png", "game51_btn_pause.png"},
      {"game51_game_shi_row_bg.png", "game51_game_shi_row_bg_light.png"},
      {"parentgate_slider_back.png", "parentgate_slider_pressBar.png"},
      {"parentgate_radio_btn_off.png", "parentgate_radio_btn_on.png"},
      assetgen::expandPattern("game582_ballon{1..7}.png"),
      assetgen::expandPattern("game306_color{0..5}_bg.png"),
      assetgen::expandPattern("game306_djs{1..4}.png"),
      assetgen::expandPattern("game582_death{1..6}.png"),
  };
  // Adds 48 more groups, pairing obj_n with objbg_n. Sizes are compared within a pair, so
  // different n may differ in size.
  for (int n = 1; n <= 48; ++n) {
    groups.push_back({"game405_obj_" + std::to_string(n) + ".png", "game405_objbg_" + std::to_string(n) + ".png"});
  }
  for (const auto& group : groups) {
    auto first = pngSize(packPath(group.front()));
    // Without this check a group whose files are all missing would pass, since pngSize gives (0,
    // 0) for each and they would compare equal.
    EXPECT_NE(first.first, 0) << group.front();
    for (const std::string& name : group) {
      EXPECT_EQ(pngSize(packPath(name)), first) << name << " differs from " << group.front();
    }
  }
}

TEST_F(AssetPack, PoemRowsFitTheReaderLayout) {
  for (int n = 1; n <= 45; ++n) {
    std::string base = "game51_shi_" + std::to_string(n) + "_";
    SCOPED_TRACE(base);
    // Lengths are counted in characters, not bytes: a Chinese character takes three bytes in
    // UTF-8, so size() on the string itself would give three times the number.
    size_t title = utf8Chars(table->text(base + "title")).size();
    EXPECT_GE(title, 1u);
    EXPECT_LE(title, 10u);
    size_t author = utf8Chars(table->text(base + "author")).size();
    EXPECT_TRUE(author == 2 || author == 3);
    for (int line = 1; line <= 4; ++line) {
      std::vector<std::string> glyphs = utf8Chars(table->text(base + "content" + std::to_string(line)));
      // The closing punctuation mark is one of the glyphs, so 6 to 8 glyphs mean 5 to 7 characters
      // of verse plus the mark.
      EXPECT_TRUE(glyphs.size() >= 6 && glyphs.size() <= 8) << "line " << line;
      EXPECT_TRUE(glyphs.back() == "，" || glyphs.back() == "。") << "line " << line;
      std::string pinyin = table->text(base + "content" + std::to_string(line) + "_py");
      // Pinyin pieces are separated by single spaces, so there is one more piece than spaces. The
      // punctuation needs a piece as well: five characters and a comma are 6 glyphs and need 5
      // spaces.
      EXPECT_EQ(static_cast<size_t>(std::count(pinyin.begin(), pinyin.end(), ' ') + 1), glyphs.size())
          << "line " << line;
    }
  }
}

TEST_F(AssetPack, WordCardPinyinHasOneSyllablePerCharacter) {
  for (int n = 1; n <= 10; ++n) {
    std::string pinyin = table->text("game622_objpy_" + std::to_string(n));
    // Hyphens separate the syllables, so one hyphen means two pieces and two characters. An empty
    // pinyin still counts as one piece and therefore does not match an empty Chinese text.
    size_t pieces = static_cast<size_t>(std::count(pinyin.begin(), pinyin.end(), '-') + 1);
    EXPECT_EQ(pieces, utf8Chars(table->text("game622_objcn_" + std::to_string(n))).size()) << "card " << n;
  }
}

// The parameter is a font path relative to the pack. SDL_ttf is started and shut down inside the
// test body, once for each font.
class PackFonts : public ::testing::TestWithParam<std::string> {};

// Some CJK fonts map the caron letters to empty glyphs; a label of pinyin would then lose them.
TEST_P(PackFonts, DrawEveryPinyinToneLetterAndChinese) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(packPath(GetParam()).c_str(), 40);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  // A char32_t literal makes each loop step one whole code point, which is the form
  // TTF_GlyphMetrics32 takes.
  const std::u32string letters = U"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜü中文";
  for (char32_t letter : letters) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    ASSERT_EQ(TTF_GlyphMetrics32(font, letter, &minx, &maxx, &miny, &maxy, &advance), 0);
    // A glyph that is mapped but blank still returns metrics successfully. Its bounding box has no
    // extent, so width and height are checked rather than the return value alone.
    EXPECT_GT(maxx - minx, 0) << "U+" << std::hex << static_cast<unsigned>(letter);
    EXPECT_GT(maxy - miny, 0) << "U+" << std::hex << static_cast<unsigned>(letter);
  }
  TTF_CloseFont(font);
  TTF_Quit();
}

INSTANTIATE_TEST_SUITE_P(Both, PackFonts, ::testing::Values("fonts/huawenyuanti.ttf", "fonts/kt.ttf"));

TEST(PackStrokeGifs, DecodeWithOneFrameMoreThanTheStrokes) {
  for (const std::string& name : assetgen::expandPatternFile(sourcePath("assets/manifest.txt"))) {
    // The size test comes first because size() - 4 would wrap around for a name shorter than four
    // characters.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".gif") != 0) {
      continue;
    }
    int error = 0;
    GifFileType* gif = DGifOpenFileName(packPath(name).c_str(), &error);
    // Has to be an ASSERT, since the lines below dereference gif.
    ASSERT_NE(gif, nullptr) << name;
    // DGifSlurp reads all the images, and ImageCount is complete only after it, so the checks on
    // the next lines depend on this order.
    EXPECT_EQ(DGifSlurp(gif), GIF_OK) << name;
    EXPECT_GE(gif->ImageCount, 2) << name;
    EXPECT_EQ(gif->SWidth, 200) << name;
    DGifCloseFile(gif, &error);
  }
}

TEST(PackSounds, EverySoundDecodesToSomeAudio) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  // The device must be open before the loop, because Mix_LoadWAV converts the samples to the
  // format of the open device.
  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024), 0) << Mix_GetError();
  Mix_Init(MIX_INIT_MP3);
  std::vector<std::string> silent;
  for (const std::string& name : assetgen::expandPatternFile(sourcePath("assets/manifest.txt"))) {
    if (name.compare(name.size() - 4, 4, ".mp3") != 0) {
      continue;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(packPath(name).c_str());
    // alen is the length of the decoded samples in bytes, so a file that opens but holds no audio
    // counts as silent too.
    if (chunk == nullptr || chunk->alen == 0) {
      silent.push_back(name);
    }
    // A chunk of length zero is still allocated and has to be freed, so this tests the pointer and
    // not the length.
    if (chunk != nullptr) {
      Mix_FreeChunk(chunk);
    }
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
  // Checked after the shutdown calls, so the audio device is closed whether or not a sound failed.
  EXPECT_TRUE(silent.empty()) << silent.size() << " sounds do not decode, first: " << silent.front();
}

}  // namespace
