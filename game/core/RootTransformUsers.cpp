/*
 * Gathers the components that implement IRootTransformUser and hands them a root transform. The
 * list is a snapshot, so parts added to the hierarchy afterwards are reached only after gathering
 * again.
 */
#include "game/core/RootTransformUsers.h"

namespace Ostra::Fleetline {

std::vector<InterfaceRef<IRootTransformUser>> RootTransformUsersIn(const engine::GameObject& object) {
    std::vector<InterfaceRef<IRootTransformUser>> users;
    for (engine::Component* c : object.GetComponentsInChildren<engine::Component>(true))
        if (InterfaceRef<IRootTransformUser> user(c); user) users.push_back(user);
    return users;
}

void SetRootTransformOn(const std::vector<InterfaceRef<IRootTransformUser>>& users, engine::Transform* root) {
    for (const auto& user : users)
        if (IRootTransformUser* u = user.get()) u->SetRootTransform(root);
}

}  // namespace Ostra::Fleetline
