// The test add-in's classes, for the tests that register it.
#pragma once

#include "platform/component/guid.h"

namespace office_hosts_test {

// Two classes of one add-in, so that tests can register two ProgIDs.
inline constexpr platform::component::CLSID kAddinClsid =
    platform::component::MakeGuid("EBCEB362-8A34-4845-9C5E-A3C896382351");
inline constexpr platform::component::CLSID kSecondAddinClsid =
    platform::component::MakeGuid("EF1FBF5F-719E-4773-99D7-51AF0E02C6A4");
inline constexpr const char* kAddinProgId = "QobTest.OfficeAddin";
inline constexpr const char* kSecondAddinProgId = "QobTest.OfficeAddinTwo";
inline constexpr const char* kAddinAppId = "{787B7058-6B05-4CF3-879C-7033A5E6D683}";

// The add-in keeps every event it sees as a line of the text its export
// QobTestAddinEvents gives.
// The question a click or the ribbon's mark command asks, in a message box
// of the installed bundle: Yes writes "clicked <tag>" into the first cell
// of a spreadsheet host, No "declined <tag>".
inline constexpr const char* kAddinCaption = "QobTest add-in";
inline constexpr const char* kClickQuestion = "Write the first cell?";

}  // namespace office_hosts_test
