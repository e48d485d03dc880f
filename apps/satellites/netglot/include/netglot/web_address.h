// The web translator's reading of page addresses: the service type, server
// and object path of an address, the decoding of an object path, the
// splitting of a page path, and the extension of a result file.
//
// Service types: 1 ftp, 2 gopher, 3 http, kServiceHttps https, 0x1001 file,
// 0 for an address of no known scheme. The server keeps its ":port" (a
// frame resolved against the page's server must reach the same one).
// Schemes compare without case. Every routine is linear in its input and
// has no length limit of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace netglot {

inline constexpr int kServiceUnknown = 0;
inline constexpr int kServiceFtp = 1;
inline constexpr int kServiceGopher = 2;
inline constexpr int kServiceHttp = 3;
inline constexpr int kServiceHttps = 4;
inline constexpr int kServiceFile = 0x1001;

struct UrlParts {
  int service = kServiceUnknown;
  std::string server;  // "host" or "host:port"; empty for file addresses
  std::string object;  // from the "/" after the server on; "/" when none
};

// The parts of `address`; kServiceUnknown and the whole address as the
// object when it has no known scheme.
UrlParts ParseUrl(std::string_view address);

// "ftp://", "gopher://", "http://", "https://", "file://"; empty for 0.
std::string_view ServicePrefix(int service);

// In place: drops one leading "\", turns "%" + two hexadecimal digits into
// their byte and "|" into ":"; a "%" without two digits stays.
void DecodeUrlPath(std::string& text);

// A path split as the file-name splitter does: an "X:" drive, the folder up
// to its last "/" or "\", the name and the extension (from the last dot of
// the last element).
struct PathParts {
  std::string drive, folder, name, ext;
};
PathParts SplitPath(std::string_view path);

// Cuts from the page path's extension a suffix that begins with "#" or
// "?", whichever comes first; gives the decoded file name (name + extension) for people.
// The name is cut to kMaxShownName bytes.
inline constexpr size_t kMaxShownName = 255;
std::string SplitPagePath(std::string& object);

// The extension of a result file for a page of extension `ext`: ".htm",
// ".html" and ".txt" (any case) as they are in lower case; any other, or
// none, ".htm". A result file is opened by the browser from the local
// disk, so it must never take an extension that runs or installs anything.
std::string ResultExtension(std::string_view ext);

}  // namespace netglot
