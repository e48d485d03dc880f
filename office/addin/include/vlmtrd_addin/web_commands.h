// The commands that lead out of the host: the company's web services opened
// in the registered browser for the selected word, the human-translation
// command of the word processor, and the about box.
//
// The service addresses belong to the engine (GetUrlAddress by service key
// and interface language); the add-in only appends its query. Every query
// name and value is percent-encoded (UTF-8), and the browser starts from an
// argument vector with the address as exactly one argument, never through
// a shell: a selection can neither change the address nor become a browser
// option. An address that the URL opener would refuse (anything but http,
// https and mailto) starts nothing.
#pragma once

#include <string>
#include <string_view>

#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// Service keys and query names.
inline constexpr std::string_view kUrlCompany = "UrlCompany";
inline constexpr std::string_view kUrlDictionary = "UrlDictionary";
inline constexpr std::string_view kUrlConjugation = "UrlVerbforges";
inline constexpr std::string_view kUrlHumanTrd = "UrlHumanTrd";

// The three web commands: the company site; the dictionary service for the
// selected word; the conjugation service for the selected word and its
// language.
void OpenCompanySite();
void OpenDictionarySite(IUnknown* host);
void OpenConjugationSite(IUnknown* host);

// The engine's about box over the host's foreground window; nothing
// without the engine. A failure shows the error box naming "ShowAbout".
void ShowAbout();

// The word processor's human-translation command: a document of at least
// 10 words, after the user agreed, is saved and announced to the service
// with its path and word count; once the browser has started, the document
// is closed and the word processor asked to quit, asking the user about
// any other unsaved document. Nothing for other hosts. A host's or the
// engine's failure after the question reaches the caller as
// AutomationError (a failing save ends the command silently).
void SendHumanTranslation(IUnknown* host);

// "?name=value" for the host's selected word (lower-cased, trimmed of
// blanks), with "&language_name=N" appended when a language name is given,
// the edition is not Lumbra and the engine tells the word's language N >=
// 0; names and values percent-encoded. Empty when the word name is empty
// or the word has fewer than 2 characters.
std::string BuildWebQuery(IUnknown* host, std::string_view word_name, std::string_view language_name);

// Opens the service's address (control characters removed) with `query`
// appended after "?", or after "&" when the address already holds a "?";
// a leading "?" or "&" of the query is dropped. Nothing without the engine,
// for an address of 3 characters or fewer, or one the URL opener refuses.
// True when the browser was started. Any error (an address longer than
// 32767 characters among them) shows the error box naming "CallWEBSite"
// and gives false.
bool CallWEBSite(std::string_view service_key, std::string_view query);

// Starts the registered browser with `address` as one argument: the
// command's "%1" replaced by it, or the address appended. False (nothing
// started) without a browser command. AutomationError when the browser
// cannot be started.
bool RunBrowserWithUrl(std::string_view address);

// The default value of the first of "htmlfile", "http" and "https"
// (shell\open\command below HKEY_CLASSES_ROOT) longer than 3 characters,
// read through the engine (a key that cannot be read names none); empty
// when none is. AutomationError when there is no engine.
std::string GetBrowserCommand();

}  // namespace vlmtrd
