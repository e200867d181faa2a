// Pictures of the user centre: hub buttons, form boxes, confirmation dialogs, the play-time settings.
#include <cmath>

#include "Modules.h"
#include "Widgets.h"

namespace assetgen {

namespace {

using namespace colours;

// Passes paintBoard an empty title, so no title strip is drawn and the message stands on the cream
// panel instead. The coordinates are absolute and fit the 500 x 300 canvas used below: x = 250 is
// its middle, and y = 110 lies above the middle at 150.
void dialog(Canvas& c, const Rgb& colour, const std::string& message) {
  paintBoard(c, colour, "");
  if (!message.empty()) {
    TextStyle style;
    style.px = 40;
    style.fill = kInk;
    // On a 500 x 300 board paintBoard insets the cream panel by 15, leaving 470; a limit of 430
    // keeps 20 free on each side.
    style.maxWidth = 430;
    drawText(c.cr(), message, 250, 110, style);
  }
}

}  // namespace

void addUserCentreArt(Jobs& jobs) {
  const std::vector<std::tuple<std::string, Theme>> backgrounds = {
      {"my_bg.png", {hex(0xBBDEFB), hex(0xE3F2FD), hex(0x64B5F6), Deco::Bubbles}},
      {"comment_bg.png", {hex(0xC8E6C9), hex(0xE8F5E9), hex(0x81C784), Deco::Desk}},
      {"comment_update_bg.png", {hex(0xFFE0B2), hex(0xFFF3E0), hex(0xFFB74D), Deco::Desk}},
      {"del_account_bg.png", {hex(0xFFCDD2), hex(0xFFEBEE), hex(0xE57373), Deco::Desk}},
      {"mycollectinfo_bg.png", {hex(0xD1C4E9), hex(0xEDE7F6), hex(0x9575CD), Deco::Desk}},
      {"parentgate_fcm_bg.png", {hex(0xB2DFDB), hex(0xE0F2F1), hex(0x4DB6AC), Deco::Bubbles}}};
  for (const auto& [name, theme] : backgrounds) {
    // The lambda holds its own copies, as the table is gone once this function returns. The file
    // name doubles as the seed, so renaming a picture with the Bubbles decoration changes its
    // clouds and bubbles; the Desk ones draw no random values.
    jobs.picture(name, 800, 480, [theme, name](Canvas& c) { paintBackground(c, theme, name); });
  }
  // The shape leaves 4 pixels free on every side: 4 + 492 + 4 = 500 and 4 + 142 + 4 = 150.
  jobs.picture("my_btn_bg.png", 500, 150,
               [](Canvas& c) { glossyRounded(c.cr(), 4, 4, 492, 142, 60, kBlue.lighter(0.2)); });
  const std::vector<std::pair<std::string, std::string>> titles = {{"comment_update_title.png", "更正个人信息"},
                                                                   {"comment_title.png", "意见反馈"},
                                                                   {"c_jubao_title.png", "投诉举报"},
                                                                   {"del_account_title.png", "删除个人信息"}};
  for (const auto& [name, text] : titles) {
    // 56 is the largest size the text gets: paintCaption limits its width to 400 - 6 = 394 and a
    // longer title shrinks.
    jobs.picture(name, 400, 80, [text](Canvas& c) { paintCaption(c, text, kOrange, {1, 1, 1, 1}, 56); });
  }
  jobs.picture("comment_editbox_bg.png", 100, 100,
               [](Canvas& c) { paintPanel(c, hex(0xFFFFFF), hex(0x90A4AE), 16, 4); });
  jobs.picture("comment_editbox_contact_bg.png", 100, 40,
               [](Canvas& c) { paintPanel(c, hex(0xFFFFFF), hex(0x90A4AE), 12, 3); });
  const std::vector<std::tuple<std::string, std::string, Rgb>> buttons = {
      {"comment_btn_commit.png", "提交", kGreen},
      {"comment_update_btn_ok.png", "确定", kGreen},
      {"c_jubao_btn_commit.png", "提交举报", kOrange},
      {"comment_btn_cancel.png", "取消", kGrey},
      {"del_account_btn_ok.png", "确定删除", kRed},
      {"comment_btn_back.png", "返回", kBlue},
      {"parentgate_fcm_dialog_btn_cancel.png", "取消", kGrey},
      {"parentgate_fcm_dialog_btn_save.png", "保存", kGreen}};
  for (const auto& [name, label, colour] : buttons) {
    // No text size is given, so paintLabelButton derives it from the height: 80 * 0.48 = 38.4
    // pixels, within a width of 220 - 40 = 180.
    jobs.picture(name, 220, 80, [label, colour](Canvas& c) { paintLabelButton(c, colour, label); });
  }
  const std::vector<std::tuple<std::string, std::string, Rgb>> dialogs = {
      {"comment_dialog_bg.png", "谢谢你的反馈！", kGreen},
      {"comment_update_dialog_bg.png", "已经提交，谢谢！", kOrange},
      {"c_jubao_dialog_bg.png", "举报已经提交！", kOrange},
      {"del_account_dialog_bg.png", "删除请求正在发送", kRed},
      {"my_dialog_bg.png", "", kBlue}};
  // An empty message, as for my_dialog_bg.png, gives a bare board.
  for (const auto& [name, message, colour] : dialogs) {
    jobs.picture(name, 500, 300, [message, colour](Canvas& c) { dialog(c, colour, message); });
  }
  jobs.picture("mycollectinfo_list_bg.png", 1460, 400,
               [](Canvas& c) { paintPanel(c, hex(0xFFFFFF, 0.92), kPurple.lighter(0.3), 60, 8); });
  // Same size and corner radius as the plain list background, so exchanging the two pictures moves
  // no edge; the fill is opaque here and the border stronger.
  jobs.picture("mycollectinfo_list_bg_light.png", 1460, 400,
               [](Canvas& c) { paintPanel(c, hex(0xF3E5F5), kPurple, 60, 10); });
  jobs.picture("parentgate_fcm_dialog_bg.png", 500, 420, [](Canvas& c) { paintPanel(c, hex(0xFFFDF5), kTeal, 40, 8); });
  jobs.picture("parentgate_fcm_dialog_title.png", 400, 70, [](Canvas& c) {
    paintCaption(c, "家长设置", kTeal, {1, 1, 1, 1}, 52);
  });
  jobs.picture("parentgate_fcm_time_tip.png", 300, 60, [](Canvas& c) {
    // An outline with zero alpha makes paintCaption set the outline width to 0, so this text is
    // plain ink.
    paintCaption(c, "每次可以玩：", kInk, {0, 0, 0, 0}, 40);
  });
  jobs.picture("parentgate_fcm_parent_allow_tip.png", 300, 60, [](Canvas& c) {
    paintCaption(c, "家长验证：", kInk, {0, 0, 0, 0}, 40);
  });
  jobs.picture("parentgate_slider_back.png", 400, 20,
               [](Canvas& c) { paintPanel(c, hex(0xE0E0E0), hex(0xBDBDBD), 9, 2); });
  // As large as the slider's back picture, so the two line up when laid over each other. Radius 9
  // is half the height of 18, which makes the ends full half circles.
  jobs.picture("parentgate_slider_pressBar.png", 400, 20,
               [](Canvas& c) { glossyRounded(c.cr(), 1, 1, 398, 18, 9, kTeal); });
  const std::vector<std::pair<std::string, Rgb>> thumbs = {
      {"normal", kOrange}, {"press", kOrange.lighter(0.3)}, {"disable", kGrey}};
  for (const auto& [state, colour] : thumbs) {
    // The state becomes part of the file name, as in parentgate_slidernode_press.png. Radius 17
    // around the centre at 20 leaves a 3 pixel margin.
    jobs.picture("parentgate_slidernode_" + state + ".png", 40, 40,
                 [colour](Canvas& c) { glossyCircle(c.cr(), 20, 20, 17, colour); });
  }
  jobs.picture("parentgate_radio_btn_off.png", 40, 40, [](Canvas& c) {
    cairo_arc(c.cr(), 20, 20, 16, 0, 2 * M_PI);
    setSource(c.cr(), hex(0xFFFFFF));
    // Keeps the circle as the current path, so the grey ring is stroked along the same edge. The 4
    // pixel line reaches 2 beyond radius 16, to 18 of the 20 available.
    cairo_fill_preserve(c.cr());
    setSource(c.cr(), kGrey);
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
  });
  jobs.picture("parentgate_radio_btn_on.png", 40, 40, [](Canvas& c) {
    glossyCircle(c.cr(), 20, 20, 17, kTeal);
    // The white dot comes after the glossy disc, which would otherwise cover it.
    cairo_arc(c.cr(), 20, 20, 7, 0, 2 * M_PI);
    setSource(c.cr(), hex(0xFFFFFF));
    cairo_fill(c.cr());
  });
}

}  // namespace assetgen
