// The pack's fonts: the two TrueType files with their licences, and the bitmap digits "num.fnt".
#include <filesystem>
#include <fstream>

#include "FontFiles.h"
#include "ImageFile.h"
#include "Modules.h"
#include "Widgets.h"

namespace assetgen {

namespace {

// Creates the target directory first, since copy_file does not. Overwriting lets the pack be built
// again in place, and a failed copy throws.
void copyFile(const std::string& from, const std::string& to) {
  makeParentDirs(to);
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

// Ten digits side by side on one page, described in the BMFont text format.
void writeDigitFont(const Pack& pack) {
  // Both the page and its description are computed from these two values, so the digits and their
  // rectangles stay aligned.
  const int cell = 40;
  const int height = 56;
  Canvas page(cell * 10, height);
  for (int d = 0; d <= 9; ++d) {
    TextStyle style;
    style.px = 50;
    style.bold = true;
    style.fill = {1, 1, 1, 1};
    style.outline = hex(0x5D4037);
    style.outlineWidth = 4;
    // Digit d is centred in its own cell: 3 lands at 120 + 20 = 140.
    drawText(page.cr(), std::to_string(d), cell * d + cell / 2.0, height / 2.0, style);
  }
  page.save(pack.path("num.png"));
  std::ofstream fnt(pack.path("num.fnt"));
  fnt << "info face=\"num\" size=50 bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
         "padding=0,0,0,0 spacing=0,0\n"
      << "common lineHeight=" << height << " base=" << height - 8 << " scaleW=" << cell * 10 << " scaleH=" << height
      << " pages=1 packed=0\n"
      << "page id=0 file=\"num.png\"\n"
      << "chars count=10\n";
  for (int d = 0; d <= 9; ++d) {
    // 48 is the character code of 0. The advance is 4 px less than the cell, so digits in a number
    // stand closer together than on the page.
    fnt << "char id=" << 48 + d << " x=" << cell * d << " y=0 width=" << cell << " height=" << height
        << " xoffset=0 yoffset=0 xadvance=" << cell - 4 << " page=0 chnl=15\n";
  }
  // Stream errors persist, so this one check also catches a file that could not be opened.
  if (!fnt) {
    throw std::runtime_error("cannot write num.fnt");
  }
}

}  // namespace

// The closures keep a reference to the pack, so it must outlive the jobs.
void addFontJobs(Jobs& jobs) {
  const Pack& pack = jobs.pack();
  jobs.add("fonts", [&pack] {
    copyFile(kRoundFontFile, pack.path("fonts/huawenyuanti.ttf"));
    copyFile(kRoundFontLicence, pack.path("fonts/LICENSE-huawenyuanti.txt"));
    copyFile(kKaiFontFile, pack.path("fonts/kt.ttf"));
    copyFile(kKaiFontLicence, pack.path("fonts/LICENSE-kt.txt"));
  });
  jobs.add("num.fnt", [&pack] { writeDigitFont(pack); });
}

}  // namespace assetgen
