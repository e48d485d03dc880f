// Translation of marked-up texts through the component server's parser:
// the mail host's selected mails and the web-page host's page.
//
// The parser cuts a text into items and keeps its markup; each translatable
// item goes through the engine on its own, and the parser gives the whole
// text back with the translations in place. A command that fails ends with
// AutomationError (for the routing to report), except where a routine says
// otherwise; none leaves the progress window open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "office_hosts/outlook.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// The parser's text formats.
inline constexpr int32_t kFormatPlain = 0;
inline constexpr int32_t kFormatHtml = 2;

// Translates the translatable items of `text` (of `format`) one by one in
// the current direction, the progress window's range the item count and
// its position the items done; a cancel stops after the item in hand and
// the rest keep their sources. True with the rebuilt text in `result`.
// AutomationError when no parser can be made or one of its calls fails.
bool TranslateParsedText(std::string_view text, std::string& result, int32_t format);

// --- The mail host ---------------------------------------------------------

// The mail host's translate command: every mail selected in the active
// explorer of a mail folder, each into a new item; nothing otherwise.
void TranslateOutlookMail(IUnknown* outlook);
// The number of items selected in the active explorer; 0 without one or on
// a failure.
int32_t GetSelectedItemCount(IUnknown* outlook);
// True when the active explorer's folder holds mail by default; false
// without a folder or on a failure.
bool IsMailFolderCurrent(IUnknown* outlook);
// Copies and translates each selected mail item; other items are passed
// over, and a cancel ends the loop.
void TranslateSelectedMails(IUnknown* outlook);
// Translates one mail (a copy): its subject prefixed, its HTML body (else
// its plain body) translated, then saved and opened in its own window.
// Left as it is when the user chooses no direction.
void TranslateMailItem(IUnknown* outlook, office_hosts::IOlMailItem& mail);

// --- The web-page host -----------------------------------------------------

// The web-page host's translate command: the page saved under the
// prefixed name, its body translated and its title prefixed. When the
// translated body cannot be written the page stays as it was and the error
// box says so.
void TranslateFrontPagePage(IUnknown* frontpage);
// Saves the page, then points it at "<prefix><name>" in its folder and
// saves it there; true to go on. On a failure the user is asked whether
// the open page may be translated itself.
bool SaveFrontPageCopy(IUnknown* frontpage);
// The part of `html` between the body's start tag and its end tag (tags
// found ignoring case), without the ">", CR and LF characters that follow
// the start tag nor the "<", CR and LF ones before the end tag; `html`
// unchanged when either tag is missing.
std::string ExtractBodyContent(std::string_view html);

}  // namespace vlmtrd
