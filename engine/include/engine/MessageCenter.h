#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

using MessageHandler = std::function<void(Node& target, const std::string& parameters)>;

// Named messages from the host application. A handler belongs to a target node and a group;
// a posted message runs it once on the target's next update, and never for a target that has
// gone away.
class MessageCenter {
public:
    void addHandler(const std::string& name, const std::string& group, Node& target, MessageHandler handler);
    void removeGroup(const std::string& group);
    // Returns how many live handlers the message was given to.
    std::size_t post(const std::string& name, const std::string& parameters);
    std::size_t handlerCount() const;

private:
    struct Registration {
        std::string name;
        std::string group;
        std::weak_ptr<Node> target;
        std::shared_ptr<MessageHandler> handler;
    };
    void dropDeadTargets();

    std::vector<Registration> registrations_;
};

} // namespace engine
