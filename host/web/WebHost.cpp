/*
 * Forwards host calls to the page's Pellwick.hostCall and turns its truthy or falsy answer into
 * the bool returned.
 */
#include "WebHost.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

bool WebHost::callStaticMethod(const std::string& className, const std::string& method, const std::string& signature,
                               const std::vector<std::string>& arguments) {
    // One JSON array carries any number of arguments through a single pointer; none gives [].
    // dump() throws on invalid UTF-8.
    const std::string list = nlohmann::json(arguments).dump();
    return EM_ASM_INT({
               return Pellwick.hostCall(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2),
                                        JSON.parse(UTF8ToString($3))) ? 1 : 0;
           },
           className.c_str(), method.c_str(), signature.c_str(), list.c_str()) != 0;
}
