// Glossdesk: the dictionary editor program. It has no window of its own
// and no event loop: the start-up runs the editor and the program ends
// when the editor has closed.
#include "client/wx/client_program.h"
#include "glossdesk_startup.h"

class GlossdeskProgram final : public client::wx::ClientProgram {
 protected:
  int Run(platform::ui::WxServices& bundle, client::ClientSetup setup) override {
    return glossdesk::RunGlossdesk(bundle, std::move(setup));
  }
};

wxIMPLEMENT_APP(GlossdeskProgram);
