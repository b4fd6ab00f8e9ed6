// Where a removed colour piece goes.

#include "board/developer.h"
#include "board/goals/collection_in_game.h"
#include "board/goals/collection_node.h"
#include "board/pieces/piece_kind.h"
#include "board/records/level_data.h"
#include "board/seams.h"

namespace tilva {
namespace {

/// A flyer first dips this far, and swings out to the side by this much.
constexpr float kDip = 6;
constexpr float kSwingToGoal = 1;
constexpr float kSwingToReceiver = 2;

ColourReceiver& ReceiverOf(Component& component) { return dynamic_cast<ColourReceiver&>(component); }

Component* FirstThatWants(const std::vector<Ref<Component>>& receivers, int colour) {
  for (Component* component : receivers) {
    if (component && ReceiverOf(*component).Wants(colour)) return component;
  }
  return nullptr;
}

/// A curtain's counter is reached from the side that the piece comes from; a drill from the side of the
/// board's middle, so that flights to a drill at an edge swing in over the board.
void SendTo(Component& component, CollectionInGame::Flight flight, bool to_drill) {
  ColourReceiver& receiver = ReceiverOf(component);
  receiver.Expect();
  Object& target = receiver.FlightTarget();
  const float target_x = target.WorldPosition().x;
  const bool from_right = flight.from.x > target_x;
  const bool swing_right = to_drill ? TheBoard().object().WorldPosition().x > target_x : from_right;
  flight.control = target.WorldPosition() + Vec2{swing_right ? kSwingToReceiver : -kSwingToReceiver, -kDip};
  const auto side = from_right ? ColourReceiver::Side::kRight : ColourReceiver::Side::kLeft;
  CollectionInGame::To(flight, target, {&component, [&receiver, side] { receiver.Receive(side); }});
}

}  // namespace

Developer::Destination Developer::Collect(int colour, Vec2 from, float index) {
  CollectionInGame::Flight flight{.picture = KindOf(colour)->goal_icon, .from = from, .top = index};
  for (const auto* receivers : {&curtainTokens, &drillBlocks}) {
    if (Component* receiver = FirstThatWants(*receivers, colour)) {
      SendTo(*receiver, flight, receivers == &drillBlocks);
      return Destination::kReceiver;
    }
  }
  CollectedTarget* goal = collectionNode->Take(colour);
  if (!goal) return Destination::kNone;
  flight.control = from - Vec2{kSwingToGoal, kDip + index};
  CollectionInGame::ToGoal(flight, *goal);
  return Destination::kGoal;
}

bool Developer::IsBuildingLevel() const { return leveldata && leveldata->buildLevel; }

bool Developer::FireAtBuildings(Vec2 from, int colour, float wait) {
  if (!IsBuildingLevel() || !artillery) return false;
  artillery->Fire(from, colour, wait);
  return true;
}

}  // namespace tilva
