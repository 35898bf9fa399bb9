#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Whether a service's own dependencies are ready on this device.
enum class DependencyStatus : std::int32_t {
    Available = 0,
    Unavailable = 1,
};

struct IdentitySignIn {
    enum class State : std::uint8_t { Cancelled, Failed, Completed };
    State state = State::Failed;
    // Why it failed; may be empty.
    std::string error;
    // The signed-in user's id once completed.
    std::string userId;
};

// The identity service that turns an account's id token into a user.
class IdentityService {
public:
    virtual ~IdentityService() = default;

    // Tests the service's dependencies; answers at once.
    virtual DependencyStatus CheckDependencies() = 0;
    // Repairs them; `done` runs on the main thread in a later frame.
    virtual void FixDependencies(std::function<void()> done) = 0;
    // Signs in with a credential made from an id token (no access token); `done`
    // runs on the main thread in a later frame.
    virtual void SignInWithIdToken(const std::string& idToken,
                                   std::function<void(const IdentitySignIn&)> done) = 0;
    // Signs the current user out; nothing when nobody is signed in.
    virtual void SignOut() = 0;
    // The signed-in user's id, empty when nobody is.
    virtual std::string CurrentUserId() const = 0;

    static IdentityService& Instance();
    static void Install(std::unique_ptr<IdentityService> service);
};

// Always available. A non-empty token completes with a user id that is the same for
// the same token; an empty one fails.
class DesktopIdentityService : public IdentityService {
public:
    DependencyStatus CheckDependencies() override { return DependencyStatus::Available; }
    void FixDependencies(std::function<void()> done) override;
    void SignInWithIdToken(const std::string& idToken,
                           std::function<void(const IdentitySignIn&)> done) override;
    void SignOut() override;
    std::string CurrentUserId() const override { return m_userId; }

private:
    std::string m_userId;
};

} // namespace engine
