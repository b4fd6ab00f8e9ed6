#pragma once

#include <string_view>
#include <vector>

namespace tilva {

/// Times frames that run back to back. All times are milliseconds.
class FrameMeter {
 public:
  void BeginFrame();
  /// What lies between these two is the renderer's, of the program's own work: what comes before it is the
  /// update and the draw list.
  void BeginRendering();
  void EndRendering();
  /// What lies between these two is the graphics driver's work, not the program's own.
  void BeginPresenting();
  void EndPresenting();
  /// A frame has reached the screen.
  void NoteShown();
  /// `screens` is how many times over the frame painted the window, if that is known.
  void EndFrame(double screens = 0);

  /// Prints the frames since the last report as one line of JSON, and forgets them.
  void Report(std::string_view name);
  void Forget() { frames_.clear(); }

 private:
  struct Frame {
    double elapsed = 0;
    /// Processor time of all threads, those of the software rasteriser included.
    double processor = 0;
    /// Processor time of this thread, less presenting.
    double own = 0;
    /// Of `own`, the renderer's.
    double rendering = 0;
    double screens = 0;
  };

  Frame frame_;
  std::vector<Frame> frames_;
  /// On the monotonic clock, which the starter of this process can read too.
  double first_presented_at_ = 0;
};

}  // namespace tilva
