// The other process of the window-service tests: shows one top-level window,
// writes its X11 window id to a file once the display has it, and ends when
// the window closes (or after a minute, so a failed test leaves nothing
// running).
//
//   qobui_window_helper suite <id file>   a window of the suite's bundle
//   qobui_window_helper other <id file>   a plain toolkit window of another
//                                         program's class
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/ui/wx/wx_services.h"

// Outside an unnamed namespace: the application macro defines wxGetApp for it.
class HelperApp : public wxApp {
 public:
  bool OnInit() override {
    if (argc != 3) return false;
    const std::string mode = argv[1].utf8_string();
    const std::string file = argv[2].utf8_string();
    if (mode == "suite") {
      bundle_ = std::make_unique<platform::ui::WxServices>();
    } else if (mode == "other") {
      SetAppDisplayName("Bystander");  // the toolkit names the class after it
    } else {
      return false;
    }
    auto* frame =
        new wxFrame(nullptr, wxID_ANY, "window helper " + mode, wxPoint(40, 40), wxSize(300, 200));
    frame->Show();
    const unsigned long id = bundle_ ? static_cast<unsigned long>(bundle_->IdOf(frame))
                                     : gdk_x11_window_get_xid(gtk_widget_get_window(
                                           static_cast<GtkWidget*>(frame->GetHandle())));
    // The window is created and mapped on the server before anyone reads
    // its id.
    gdk_display_sync(gdk_display_get_default());
    {
      std::ofstream out(file + ".part");
      out << id << "\n";
      if (!out) return false;
    }
    if (std::rename((file + ".part").c_str(), file.c_str()) != 0) return false;

    give_up_.Bind(wxEVT_TIMER, [frame](wxTimerEvent&) { frame->Destroy(); });
    give_up_.StartOnce(60000);
    return true;
  }

  int OnExit() override {
    bundle_.reset();
    return wxApp::OnExit();
  }

 private:
  std::unique_ptr<platform::ui::WxServices> bundle_;
  wxTimer give_up_;
};

wxIMPLEMENT_APP(HelperApp);
