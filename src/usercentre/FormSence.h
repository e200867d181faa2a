#pragma once

#include <string>
#include <vector>

#include "common/BaseSence.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/EditBox.h"
#include "usercentre/FormLayout.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
class Layout;
}  // namespace engine::ui

// The form pattern of the user centre: zero, one or two edit boxes, a commit button (tag 1) that
// is enabled while every box holds text, a cancel or back button (tag 2), and a confirmation
// dialog with its own button (tag 3). Committing writes the settings, sends the request, locks
// the form and shows the dialog at once; a reply that is not a success adds a failure notice to
// the dialog. Each form screen only gives its layout and its way back.
class FormSence : public BaseSence, public engine::ui::EditBoxDelegate {
 public:
  explicit FormSence(const FormLayout& layout);

  void keyback() override;
  bool onTouchBegan(engine::Touch* touch) override;
  void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;

  void initDialog();
  void onButtonClicked(engine::Ref* sender, int eventType);
  void commitRequest();
  void onHttpRequestCompleted(const engine::HttpResponse& response);

  bool isDialogShown() const;
  const std::vector<engine::ui::EditBox*>& boxes() const { return editBoxes; }
  engine::ui::Button* commit() const { return commitButton; }

 protected:
  bool initSence() override;
  // The screen the way back leads to.
  virtual engine::RefPtr<engine::Scene> backScene() const = 0;
  // What committing does beyond sending, before the dialog shows.
  virtual void afterCommit() {}
  // The dialog's button: by default the way back.
  virtual void onDialogButton();
  // Whether the back key acts now.
  virtual bool backKeyActs() const { return true; }

  engine::ui::Button* commitButton = nullptr;
  std::string userId;

 private:
  void addTitle();
  void addEditBox(const FormEditBox& look);
  // Titled and bound to onButtonClicked; placed by the caller.
  engine::RefPtr<engine::ui::Button> makeButton(const FormButtonLook& look, int tag);
  engine::ui::Button* addButton(const FormButtonLook& look, int tag);
  std::string fieldValue(FieldValue value) const;
  void writeStoredTexts();
  void updateCommitEnabled();

  const FormLayout& layout;
  char idLineBuffer[256] = {};
  engine::Sprite* backSprite = nullptr;
  std::vector<engine::ui::EditBox*> editBoxes;
  engine::ui::Button* cancelButton = nullptr;
  engine::ui::Layout* dialog = nullptr;
  engine::Label* failureNotice = nullptr;
};
