#include "platform/network/network.h"

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "platform/storage/disk.h"

namespace brimlake {
namespace {

// Each header is a name and a value.
using HeaderList = std::vector<std::vector<std::string>>;

// With a line break in its head, a request could speak another protocol to a service on the player's own network.
const std::string& onOneLine(const std::string& text) {
    if (text.find_first_of("\r\n") != std::string::npos) throw std::runtime_error("a line break in a request's head");
    return text;
}

}  // namespace

void bindNetwork(GameRun& run) {
    run.lua()
        .library("network")
        .function("send",
                  [](const std::string& method, const std::string& address, const HeaderList& headers,
                     const std::optional<std::string>& body, const LuaValue& done) {
                      HttpRequest request{.address = address, .method = onOneLine(method), .body = body.value_or("")};
                      for (const auto& header : headers) {
                          request.headers[onOneLine(header.at(0))] = onOneLine(header.at(1));
                      }
                      sendRequest(request, [done](const HttpResponse& answer) {
                          if (done) done(answer.body, answer.isError);
                      });
                  })
        // Anything but a picture leaves the file as it was, and `done` uncalled.
        .function("downloadPicture", [&run](const std::string& address, const std::string& path,
                                            const GameFiles::DirectoryName& directory, const LuaValue& done) {
            const auto store = [file = run.files().writable(path, directory), done](const HttpResponse& answer) {
                if (!answer.succeeded() || !decodePicture(answer.body)) return;
                disk::replaceFile(absolutePath(file), answer.body, disk::Flush::later);
                done();
            };
            sendRequest({address}, whileAlive(run.root(), store));
        });
}

}  // namespace brimlake
