#pragma once
// Copies an object tree into a scene: the objects with their names, tags, layers, active flags and
// local placement, their components with every registered field, references that pointed inside
// the tree (in lists and registered record fields too) moved onto the copy, and data-wired
// listeners wired again. Values the registry does not
// know are not copied. The caller wraps it in a Scene::Batch, so nothing wakes half-built.
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Transform;

GameObject* CloneTree(const GameObject& original, Scene& into, Transform* parent);
// Several trees as one: references between them point between the copies (a scene's roots).
std::vector<GameObject*> CloneTrees(const std::vector<GameObject*>& originals, Scene& into);

}  // namespace engine
