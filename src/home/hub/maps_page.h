#pragma once

namespace tilva {

class Object;

/// Furnishes the hub's page of the maps: its title, and the list of map buttons under it.
void BuildMapsPage(Object& page);

}  // namespace tilva
