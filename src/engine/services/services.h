#pragma once

namespace tilva {

class Audio;
class Device;
class Http;
class ImageCodec;
class PackagedFiles;
class SettingsStore;
class Typesetter;
class WallClock;

/// All that the game needs of the machine. The real ones are in platform/; they outlive the `Engine`.
struct Services {
  SettingsStore& store;
  WallClock& clock;
  PackagedFiles& files;
  Audio& audio;
  Http& http;
  ImageCodec& images;
  Typesetter& typesetter;
  Device& device;
};

/// Those of the game that is running.
const Services& services();

}  // namespace tilva
