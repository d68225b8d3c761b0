#pragma once
// Base of everything a Ref can point at. Each object carries a liveness token; a Ref keeps only a
// weak hold on it, so it reads empty the moment the object is gone.
#include <memory>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::shared_ptr<char>& LivenessToken() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

}  // namespace engine
