#pragma once

#include <memory>

#include "bench/Field.h"

namespace bench {

/// What the libraries alone cost: DetourCrowd agents that cross a field, each with a body and a beacon in Bullet that
/// are as large as a clone's and meet the same things.
class LibraryFloor {
public:
    explicit LibraryFloor(const Field& field);
    ~LibraryFloor();

    void RunFrame(float deltaTime);

private:
    struct Libraries;

    Field _field;
    std::unique_ptr<Libraries> _libraries;
};

}  // namespace bench
