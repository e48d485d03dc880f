// The installer's progress and message window, reached through an interface
// so that the run needs no toolkit: the wxWidgets window implements it, the
// silent run and the tests use the recording one.
#pragma once

#include <string>
#include <vector>

namespace qob::installer {

class CDlgShowMsg {
 public:
  virtual ~CDlgShowMsg() = default;
  // Creates the modeless window from its dialog template; false when it
  // cannot be made (the run then ends).
  virtual bool Create(int dialog_template) = 0;
  virtual void Destroy() = 0;
  virtual bool IsWindow() const = 0;
  virtual void SetIcon(int icon_id) = 0;
  // Null or empty changes nothing.
  virtual void SetMessage(const std::string& text) = 0;
  virtual void SetMessageId(int string_id) = 0;
  virtual void StartProgress() = 0;
  virtual void StepProgress(long long done, long long total) = 0;
  virtual void ShowProgress() = 0;
  virtual void HideProgress() = 0;
  virtual void Stop() = 0;
};

// Records every call as a line ("SetMessageId 2114"); a window for runs
// without a display and for tests. `fail_create` makes Create fail.
class RecordingShowMsg final : public CDlgShowMsg {
 public:
  std::vector<std::string> calls;
  bool fail_create = false;

  bool Create(int dialog_template) override;
  void Destroy() override;
  bool IsWindow() const override { return created_; }
  void SetIcon(int icon_id) override;
  void SetMessage(const std::string& text) override;
  void SetMessageId(int string_id) override;
  void StartProgress() override;
  void StepProgress(long long done, long long total) override;
  void ShowProgress() override;
  void HideProgress() override;
  void Stop() override;

 private:
  bool created_ = false;
};

}  // namespace qob::installer
