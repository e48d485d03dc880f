// The logic of the About box and the drive prompt. Built into the server
// and into the view library (see ui_presenters.h); it calls the
// application and user-interface objects only through their interfaces.
#include <array>
#include <utility>

#include "application/parameter_codes.h"
#include "lingoport/ui_presenters.h"
#include "platform/component/bstr.h"
#include "platform/component/hresult.h"
#include "platform/system/clock.h"
#include "platform/text/case_table.h"

namespace lingoport {

using platform::component::Bstr;
using platform::component::BstrToAnsi;
using platform::component::Succeeded;

namespace {

constexpr std::string_view kMailto = "mailto:";
constexpr std::string_view kHttp = "http://";

// Only the first prefix.size() characters are compared, ignoring case; a text shorter than the
// prefix never matches.
bool StartsNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         platform::text::CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the scheme and its colon that `address` begins with ("https:"),
// 0 for none. A scheme is a letter followed by letters, digits, "+" and "-";
// a dot ends the test, so "www.example.org:8080" is a host with a port.
size_t SchemeLength(std::string_view address) {
  if (address.empty() || !IsAsciiLetter(address[0])) return 0;
  for (size_t i = 1; i < address.size(); ++i) {
    const char c = address[i];
    if (c == ':') return i + 1;
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-') return 0;
  }
  return 0;
}

// A failed read gives an empty string.
std::string Str(IVlmApplication* app, int32_t code) {
  Bstr text;
  return Succeeded(app->GetParamStr(code, text.Put())) ? BstrToAnsi(text.Get()) : std::string();
}

// A failed read gives `otherwise`.
int32_t Long(IVlmApplication* app, int32_t code, int32_t otherwise) {
  int32_t value = otherwise;
  return Succeeded(app->GetParamLong(code, &value)) ? value : otherwise;
}

std::string Url(IVlmApplication* app, std::string_view prefix, int32_t ifaz_lng) {
  Bstr url;
  const Bstr name = Bstr::FromAnsi(prefix);
  return Succeeded(app->GetUrlAddress(name.Get(), ifaz_lng, url.Put())) ? BstrToAnsi(url.Get())
                                                                        : std::string();
}

}  // namespace

// ---- the About box ----

bool AboutPresenter::Init(IVlmApplication* app) {
  application = app;
  if (!app) return false;
  // Unreadable codes read as 1.
  ifaz_lng = Long(app, kParamIfazLng, 1);
  company_code = Long(app, kParamProductCompany, 1);
  company_name = Str(app, kParamCompanyName);
  reseller = Str(app, kParamProdReseller);
  version = Str(app, kParamAboutVersion);
  product_name = Str(app, kParamProductName);
  web_address = Url(app, "UrlCompany", ifaz_lng);
  mail_address = Url(app, "EMailCompany", ifaz_lng);
  // The year comes from the local clock and fills the {year} placeholder.
  year = platform::system::GetLocalTime().year;
  return true;
}

void AboutPresenter::SetData(int32_t item, std::string_view value) {
  switch (item) {
    case kItemCompany:
      company_name = value;
      break;
    case kItemProduct:
      product_name = value;
      break;
    case kItemMail:
      mail_address = value;
      break;
    case kItemWeb:
      web_address = value;
      // Backslashes in a web address become slashes.
      for (char& c : web_address)
        if (c == '\\') c = '/';
      break;
    default:
      break;
  }
}

std::string AboutPresenter::Fill(std::string_view text) const {
  const std::string year_text = std::to_string(year);
  const std::array<std::pair<std::string_view, std::string_view>, 5> names = {{
      {"{product}", product_name},
      {"{version}", version},
      {"{year}", year_text},
      {"{company}", company_name},
      {"%PNAME%", product_name},
  }};
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    bool replaced = false;
    // Names are tried only at '{' or '%', in array order, and the first match wins. Inserted
    // values are not scanned again. Any other text is copied one character at a time, so
    // "{product} v{version}" with product "Lex" and version "3" gives "Lex v3".
    if (text[i] == '{' || text[i] == '%') {
      for (const auto& [name, value] : names) {
        if (text.compare(i, name.size(), name) == 0) {
          out += value;
          i += name.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

uint32_t AboutPresenter::ResellerLogo() const {
  const std::string_view text = reseller;
  // The reseller text is matched by prefix, with case; anything else gets the general logo.
  if (text.starts_with(kResellerBrevia)) return kBreviaLogo;
  if (text.starts_with(kResellerTessaro)) return kTessaroLogo;
  return kGeneralLogo;
}

std::string AboutPresenter::LinkText(AboutLink link) const {
  if (link == AboutLink::kMail) {
    std::string_view mail = mail_address;
    // The shown text drops a leading "mailto:" in any case.
    if (StartsNoCase(mail, kMailto)) mail.remove_prefix(kMailto.size());
    return std::string(mail);
  }
  std::string_view web = web_address;
  web.remove_prefix(SchemeLength(web));
  const auto separator = [](char c) { return c == '/' || c == '\\'; };
  while (!web.empty() && separator(web.front())) web.remove_prefix(1);
  while (!web.empty() && separator(web.back())) web.remove_suffix(1);
  return std::string(web.substr(0, web.find_first_of("/\\?")));
}

std::string AboutPresenter::LinkAddress(AboutLink link) const {
  // The mail link always carries exactly one "mailto:" prefix.
  if (link == AboutLink::kMail)
    return StartsNoCase(mail_address, kMailto) ? mail_address : std::string(kMailto) + mail_address;
  // A bare host gets the web's scheme; an address that names its own opens
  // as it is (the URL opener refuses all but http, https and mailto).
  const bool bare_host =
      SchemeLength(web_address) == 0 &&
      (web_address.empty() || IsAsciiLetter(web_address[0]) || IsAsciiDigit(web_address[0]));
  return bare_host ? std::string(kHttp) + web_address : web_address;
}

void AboutPresenter::Opened(platform::ui::WindowId window) {
  // Records only with a user interface, a status name and a window; recorded_ lets Closed know
  // there is an entry to clear.
  if (!user_interface || status_name.empty() || window == 0) return;
  user_interface->SetDialogStatus(Bstr::FromAnsi(status_name).Get(), window);
  recorded_ = window;
}

void AboutPresenter::Closed() {
  // recorded_ is cleared first, so a second Closed does nothing.
  if (recorded_ == 0) return;
  recorded_ = 0;
  user_interface->SetDialogStatus(Bstr::FromAnsi(status_name).Get(), 0);
}

bool AboutPresenter::LinkClicked(AboutLink link) const {
  // False when there is no opener or the opener refuses the address.
  return url_opener && url_opener->Open(LinkAddress(link));
}

// ---- the drive prompt ----

std::string DrivePromptPresenter::DriveText() const {
  // The first two characters of path, upper-cased: "c:\data" gives "C:", and a shorter path gives
  // what it has.
  return platform::text::ToUpper(std::string_view(path).substr(0, 2));
}

void DrivePromptPresenter::Accept(std::string_view typed) {
  if (typed.empty() || path.empty()) return;
  const char letter =
      static_cast<char>(platform::text::ToUpper(static_cast<unsigned char>(typed[0])));
  // Only the letters D to Z, in either case, replace the drive letter; typing "e" turns "C:\x"
  // into "E:\x", while "a" or "1" changes nothing.
  if (letter >= 'D' && letter <= 'Z') path[0] = letter;
}

}  // namespace lingoport
