// A host's connection: the set-up in order, the release at shutdown, the
// ribbon's XML and pictures, the nine designers and the one routing entry
// that every click and ribbon command reaches.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "office_hosts/addin.h"
#include "platform/component/guid.h"
#include "platform/component/object.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

using platform::component::CLSID;

// ConnectAddIn's set-up; true when a menu or a toolbar was built. An error
// that nothing in the set-up handles (the engine's initialisation failing)
// gives false with its result in `failure`, for the host's connection call.
bool ConnectAddIn(IUnknown* host, int16_t host_number, office_hosts::IAddInInstance* addin,
                  HRESULT& failure);
// Removes the add-in's bars and releases the engine.
void DisconnectAddIn(IUnknown* host);

// The automation server's ribbon for the host; empty without an engine.
std::string GetRibbonXml(int16_t host_number);
// A picture of BigIcon(n) (n outside 1 to 14: picture 1), answering the
// hosts' picture interface and the component model's PNG picture.
HRESULT GetRibbonIcon(int n, IUnknown** picture);
// An image name read as a number and rounded to a 16-bit integer; a text
// that is no number reads as 0.
int16_t IconNumber(std::string_view name);

struct DesignerForms;

// Every click and ribbon command: the designer's host member, the member
// or callback name ("menuBtnMark", "RibbonAbout"), the designer's host
// number and its forms. The command is recorded in SharedState::routed and
// runs its routine by the routing tables (command_routing.h), or goes to
// SharedState::route when that is set; an error it leaves uncaught shows
// the error box naming the command. The short form takes the host number
// of the shared state and no forms.
void RouteCommand(IUnknown* host, std::string_view command);
void RouteCommand(IUnknown* host, std::string_view command, int16_t host_number, DesignerForms* forms);

// The module that counts the add-in's live objects.
platform::component::ServerModule& AddInModule();

// The designers' class identifiers, fixed for good: the hosts' Addins keys
// lead through their ProgIDs to these.
inline constexpr CLSID CLSID_dsrTrdWord = platform::component::MakeGuid("36254B7B-75DA-4440-899E-799108D170A7");
inline constexpr CLSID CLSID_dsrTrdExcel = platform::component::MakeGuid("DEDFC569-2B41-4848-A61B-99C4065713BD");
inline constexpr CLSID CLSID_dsrTrdPpt = platform::component::MakeGuid("6A6C82F8-0198-43E0-8C5C-1D1E03243F7D");
inline constexpr CLSID CLSID_dsrTrdAccess = platform::component::MakeGuid("038F2EFD-80FC-4290-84E1-D80276F94578");
inline constexpr CLSID CLSID_dsrTrdOutlook = platform::component::MakeGuid("323FA106-57AE-4F87-8E9C-76E61F06F036");
inline constexpr CLSID CLSID_dsrTrdFrontPage =
    platform::component::MakeGuid("9DD3C6AE-09F8-4BF1-AAA5-7CD3466D6852");
inline constexpr CLSID CLSID_dsrTrdPublisher =
    platform::component::MakeGuid("3F590394-72B0-4B78-ABBA-8B3696771104");
inline constexpr CLSID CLSID_dsrTrdVisio = platform::component::MakeGuid("59340BE7-7576-4CF4-ABF7-B2E5700F67AE");
inline constexpr CLSID CLSID_dsrTrdInfoPath = platform::component::MakeGuid("04139907-F38D-48A6-8D5F-3E94553C52F5");
// The server's AppID.
inline constexpr const char* kAddInAppId = "{FEC7548A-2006-474D-9D42-C24B39FEB7F1}";

// One designer class per host.
struct DesignerKind {
  const char* class_name;   // "dsrTrdWord"
  int16_t host_number;
  const char* host_member;  // "currWordApp"
  CLSID clsid;
  const char* host_key;     // below HKEY_CURRENT_USER
  const char* description;
};
inline constexpr const char* kProgIdPrefix = "VlmTrdCOMAddIn.";
inline constexpr const char* kFriendlyName = "Velmora Language Translator";
const std::array<DesignerKind, 9>& Designers();
std::string ProgIdOf(const DesignerKind& kind);
// The Addins key of a designer, below HKEY_CURRENT_USER.
std::string AddInKeyOf(const DesignerKind& kind);

// The members bound to controls 1, 2, ... for the host's designer and the
// current edition (empty for none).
std::vector<std::string_view> BoundMembers(int16_t host_number);

// The class object of designer `index` of Designers() (null past the
// table): a static object of the library, never released.
using ClassObjectFn = platform::component::IClassFactory* (*)();
ClassObjectFn DesignerClassObject(size_t index);

// Writes (or removes) the Addins keys of the nine designers under
// HKEY_CURRENT_USER, all of them or none.
HRESULT WriteAddInKeys(bool remove);

}  // namespace vlmtrd
