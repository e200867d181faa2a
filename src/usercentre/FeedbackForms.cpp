/*
 * Supplies the layouts of two feedback screens, a first entry and a later correction, which
 * FormSence turns into working forms. Both keep the text of their only box under the same settings
 * key before sending it, and this is how the correction can open with the feedback last sent. They
 * differ in pictures, request path and the scene they go back to.
 */
#include "usercentre/FeedbackForms.h"

#include "common/SenceFactory.h"
#include "usercentre/Hubs.h"

using namespace engine;

// FormSence::fieldValue reads this for every form with a Package field, not only for the feedback
// screens.
const std::string CommentSence::packge = "com.vantrel.tintaroo";

namespace {

// The size is in 800 by 480 design units, which FormSence scales to the window. A null key leaves
// the box empty.
FormEditBox feedbackBox(float y, const char* prefillKey) {
  FormEditBox box;
  box.x = 50;
  box.y = y;
  box.size = {528, 228};
  box.background = "comment_editbox_bg.png";
  box.placeholderKey = "please_input";
  box.placeholderSize = 30;
  box.maxLength = 500;
  box.prefillKey = prefillKey;
  return box;
}

// The first entry shows the id line and a back sprite; the correction has neither and takes its
// title from a text key instead of a picture.
FormLayout feedbackLayout(bool correction) {
  FormLayout l;
  l.background = correction ? "comment_update_bg.png" : "comment_bg.png";
  l.idLine = !correction;
  l.backSprite = correction ? nullptr : "btn_fallback4.png";
  if (correction) {
    l.titleKey = "update_acount_btn_yjfk";
    l.titleY = 76;
  } else {
    l.titlePicture = "comment_title.png";
  }
  l.boxes = {correction ? feedbackBox(44.5f, "user_comment") : feedbackBox(40, nullptr)};
  l.commit = {correction ? "comment_update_btn_ok.png" : "comment_btn_commit.png", 35, 10};
  l.cancel = {"comment_btn_cancel.png", 65, 10};
  l.dialogPicture = correction ? "comment_update_dialog_bg.png" : "comment_dialog_bg.png";
  l.dialogButton = {"comment_btn_back.png", 50, 22, 0.9f};
  l.path = correction ? "/app/accountUpdate.php" : "/app/addComment.php";
  l.fields = {{"packge", FieldValue::Package}, {"comment", FieldValue::FirstBox}, {"userid", FieldValue::UserId}};
  // Box 0 is the only box, so this stores the same text that FirstBox puts into the request.
  l.stored = {{"user_comment", 0}};
  return l;
}

const FormLayout& commentLayout() {
  static const FormLayout layout = feedbackLayout(false);
  return layout;
}

const FormLayout& accountUpdateLayout() {
  static const FormLayout layout = feedbackLayout(true);
  return layout;
}

}  // namespace

CommentSence::CommentSence() : FormSence(commentLayout()) {}

RefPtr<Scene> CommentSence::createScene() {
  return sceneWithLayer<CommentSence>();
}

RefPtr<CommentSence> CommentSence::create() {
  return createSenceLayer<CommentSence>();
}

RefPtr<Scene> CommentSence::backScene() const {
  return MySence::createScene();
}

AccountUpdateSence::AccountUpdateSence() : FormSence(accountUpdateLayout()) {}

RefPtr<Scene> AccountUpdateSence::createScene() {
  return sceneWithLayer<AccountUpdateSence>();
}

RefPtr<AccountUpdateSence> AccountUpdateSence::create() {
  return createSenceLayer<AccountUpdateSence>();
}

RefPtr<Scene> AccountUpdateSence::backScene() const {
  return XinXiGengZhengSence::createScene();
}
