#pragma once

namespace tilva {

class CollectionNode;
class Object;

/// Has `goals` make its icons in a row on `panel`, and draws them: a picture with its count or its tick.
void ShowGoalsOn(Object& panel, CollectionNode& goals);

}  // namespace tilva
