/*
 * Records each call made on a RecordingShowMsg as a line of text in its calls list, such as
 * "Create 5" or "StepProgress 3/10", so that the order of window operations can be checked
 * afterwards. Create fails only when fail_create is set, and Destroy clears the created state.
 */
#include "qob/installer/progress_window.h"

namespace qob::installer {

bool RecordingShowMsg::Create(int dialog_template) {
  calls.push_back("Create " + std::to_string(dialog_template));
  created_ = !fail_create;
  return created_;
}
void RecordingShowMsg::Destroy() {
  calls.push_back("Destroy");
  created_ = false;
}
void RecordingShowMsg::SetIcon(int icon_id) { calls.push_back("SetIcon " + std::to_string(icon_id)); }
void RecordingShowMsg::SetMessage(const std::string& text) {
  // Empty text leaves no entry, so a blank message never shows up in the recorded calls.
  if (!text.empty()) calls.push_back("SetMessage " + text);
}
void RecordingShowMsg::SetMessageId(int string_id) {
  calls.push_back("SetMessageId " + std::to_string(string_id));
}
void RecordingShowMsg::StartProgress() { calls.push_back("StartProgress"); }
void RecordingShowMsg::StepProgress(long long done, long long total) {
  calls.push_back("StepProgress " + std::to_string(done) + "/" + std::to_string(total));
}
void RecordingShowMsg::ShowProgress() { calls.push_back("ShowProgress"); }
void RecordingShowMsg::HideProgress() { calls.push_back("HideProgress"); }
void RecordingShowMsg::Stop() { calls.push_back("Stop"); }

}  // namespace qob::installer
