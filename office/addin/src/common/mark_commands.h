// What the hosts' mark and unmark commands share: the change a command makes
// to one text, the request for a selection, and the error box round a
// command's work. Each host's commands live in its own folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vlmtrd {

// What a command does to one text: mark it or take its markers away.
using TextChange = std::string (*)(std::string_view);

// Asks the user to select something first (in the add-in's error box).
void ShowSelectionRequired();

// Runs a command's work; a failure of the host or the engine shows the
// error box naming `procedure`, and what the work changed before it stays.
void Reported(std::string_view procedure, const std::function<void()>& work);

}  // namespace vlmtrd
