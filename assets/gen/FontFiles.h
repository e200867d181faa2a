#pragma once

// The two Debian font files the pack ships and draws its own labels with.
namespace assetgen {

// A soft sans whose pinyin tone letters all have outlines (fonts-wqy-zenhei; the Micro Hei
// variant draws the caron letters empty).
inline constexpr const char* kRoundFontFile = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
inline constexpr const char* kRoundFontFamily = "WenQuanYi Zen Hei";
inline constexpr const char* kRoundFontLicence = "/usr/share/doc/fonts-wqy-zenhei/copyright";
inline constexpr const char* kRoundFontPackage = "fonts-wqy-zenhei";
// Kai-style (brush) font for the characters children learn to write (fonts-lxgw-wenkai).
inline constexpr const char* kKaiFontFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
inline constexpr const char* kKaiBoldFontFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
inline constexpr const char* kKaiFontFamily = "LXGW WenKai";
inline constexpr const char* kKaiFontLicence = "/usr/share/doc/fonts-lxgw-wenkai/copyright";
inline constexpr const char* kKaiFontPackage = "fonts-lxgw-wenkai";

}  // namespace assetgen
