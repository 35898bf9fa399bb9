#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A question to the permission service. It answers by calling one of the two named
// methods, without arguments, on the live object of that name.
struct PermissionQuery {
    std::string objectName;
    std::string grantedMethod;
    std::string deniedMethod;
    std::vector<std::string> permissions;
};

class Permission {
public:
    virtual ~Permission() = default;

    // Tests whether the permissions are held; answers in a later frame.
    virtual void Check(PermissionQuery query) = 0;
    // Asks the user for them; answers in a later frame.
    virtual void Request(PermissionQuery query) = 0;

    static Permission& Instance();
    static void Install(std::unique_ptr<Permission> service);
};

// A desktop holds every permission: both calls answer granted.
class DesktopPermission : public Permission {
public:
    void Check(PermissionQuery query) override;
    void Request(PermissionQuery query) override;
};

} // namespace engine
