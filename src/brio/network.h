#pragma once

#include "engine/files/Files.h"
#include "engine/host/Http.h"

namespace engine {
class Scope;
}

namespace brio {

class Root;

/// Requests that answer only while their `scope` lasts.
namespace network {

struct Reply : engine::HttpReply {
    std::string url;
    /// Where a download lies. Its body is then left empty.
    std::filesystem::path fullPath;
    /// Every attempt failed.
    bool timedout = false;
};
using Listener = std::function<void(const Reply&)>;

struct Destination {
    std::string filename;
    engine::Folder folder = engine::Folder::temporary;
};

/// Whether a public page answers at all.
void testConnection(Root& root, engine::Scope& scope, std::function<void(bool connected)> callback);

/// When the file exists already, calls back at once and returns false. Only a successful reply is written.
bool download(Root& root, engine::Scope& scope, const engine::HttpRequest& request, const Destination& destination,
              Listener listener);

// These two give an attempt ten seconds, and try three times.
void downloadWithTimeout(Root& root, engine::Scope& scope, engine::HttpRequest request, const Destination& destination,
                         Listener listener);
void requestWithTimeout(Root& root, engine::Scope& scope, engine::HttpRequest request, Listener listener);

} // namespace network

} // namespace brio
