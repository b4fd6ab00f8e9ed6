#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/graphics/covered_rects.h"
#include "platform/graphics/frame_copy.h"
#include "platform/graphics/texels.h"
#include "platform/graphics/texture_atlas.h"
#include "platform/graphics/trimmed_quad.h"

namespace tilva {

/// Draws the engine's draw lists into a window.
class Renderer {
 public:
  /// A quad of a picture cut to the picture's outline has at most so many corners: one on each side of the
  /// quad, of the picture's edges and of its outline.
  static constexpr std::size_t kMostCorners = 4 + 4 + Texels::kOutlineCorners;

  explicit Renderer(SDL_Window& window);

  /// In real pixels, of which a dense display has more than the window has points.
  Vec2i PixelSize() const;
  void SetVerticalSync(bool on);

  /// Makes the next frame, for `Present` or `PresentLater` to hand to the driver.
  void Draw(const DrawList& list);
  /// What `Draw` has drawn. Call it before `Present`.
  Bitmap ReadPixels();
  /// Shows what `Draw` made.
  void Present();
  /// Hands what `Draw` made to the driver, and returns without waiting for it: a software driver draws it on
  /// its own threads while the caller makes the next frame. The next `Present`, `PresentLater` or
  /// `ShowPresented` shows it.
  void PresentLater();
  /// Shows at once what `PresentLater` handed over, if anything.
  void ShowPresented();

  /// While on, as when the game is left alone, the renderer keeps the last frame and paints again only the
  /// parts of the window where something that is drawn differs from it: the same pixels for far fewer.
  void SetRedrawingChanges(bool on);
  /// The frame that `Draw` made, painted whole, and read: what only its changes must come to.
  Bitmap ReadPixelsDrawnWhole();
  /// Whether changes may be drawn straight into a window that is found to keep what it showed; if not, the
  /// frame is kept in a texture of its own, as on drivers whose windows do not.
  void SetKeepingInWindow(bool allowed) { may_keep_in_window_ = allowed; }
  /// Whether the frame is kept in the window itself.
  bool keeps_in_window() const { return kept_in_ == KeptIn::kWindow; }
  /// How many pixels of the window the last frame painted again, if it kept the frame before.
  double repainted_pixels() const { return repainted_pixels_; }
  /// Whether the last frame was drawn whole into the window though changes are being redrawn, as most of
  /// the window changed in every frame before it.
  bool draws_whole() const { return draws_whole_; }

  using GlFlush = void (*)();

  /// How many frames have been handed to the driver.
  std::int64_t frames_handed_over() const { return frames_handed_over_; }
  /// How many calls the last `Draw` took.
  int draw_calls() const { return std::ssize(calls_); }
  /// How many pixels the last `Draw` painted, counting each time that one is painted over.
  double painted_pixels() const { return painted_pixels_; }

 private:
  /// What shows round the screen, where the window's shape differs from the screen's.
  static constexpr SDL_Color kBarColor{4, 24, 48, 255};

  struct Level;
  struct Reductions;
  struct Keeping;
  /// Where the last frame is kept while only changes are drawn.
  enum class KeptIn {
    kNotKnown,
    /// The driver may keep it in the window: a frame drawn there whole is read before and after it is shown.
    kWindowIfItKeeps,
    kWindow,
    kTexture,
  };
  /// A run of `vertices_` on one texture, in the order of the draw list.
  struct Run {
    SDL_Texture* texture;
    /// Covers what lies below wholly, which needs no blending.
    bool is_opaque;
    int first_vertex;
    int vertex_count = 0;
    /// Round its triangles, in window pixels.
    Rect bounds;
    /// The run that its call draws next, if any.
    int next = -1;
  };
  /// Runs on one texture that are drawn together.
  struct Call {
    SDL_Texture* texture;
    bool is_opaque;
    Rect bounds;
    int first_run;
    int last_run;
  };
  using Triangle = std::array<DrawList::Vertex, 3>;

  /// A level and the texture that its pixels are on, if it has any.
  struct Placed {
    const Level& level;
    SDL_Texture* texture;
  };
  Placed Uploaded(const Texture& texture, int level);
  /// Fills the first of `levels` with the pixels, and each further one with half of the one before.
  void Upload(const std::function<Bitmap()>& make_pixels, std::span<Level> levels);
  void AddBatch(const DrawList& list, const DrawList::Batch& batch, const Transform& screen_to_window);
  /// The level of a picture that a batch's triangles take. Most take the level that the one before took,
  /// which needs no second look.
  struct LevelChoice {
    std::optional<float> unstretched_scale;
    std::optional<int> index;
    const Level* level = nullptr;
    SDL_Texture* texture = nullptr;
  };
  /// Chooses the level for `triangle`'s size on the window, uploading it if it is not yet.
  void ChooseLevel(const Texture& texture, int level_count, const Triangle& triangle, LevelChoice& choice);
  /// Adds a quad, cut to its picture's outline or trimmed to what its texels show.
  void AddQuad(const Quad& quad, const LevelChoice& choice, Blend blend);
  /// The quad cut to its picture's outline, where that is worth a shape of more corners.
  static std::optional<std::vector<DrawList::Vertex>> CutToOutline(const Quad& quad, const Level& level,
                                                                   Blend blend);
  /// Adds a shape and notes it, so that what is drawn over it may hide it.
  void AddNoted(std::span<const DrawList::Vertex> corners, const LevelChoice& choice, Blend blend);
  /// Adds a convex polygon of `kMostCorners` corners at most, in turn: a triangle, a quad, or a quad cut to
  /// its picture's outline. `texture` is that of `level`, looked up once for the shapes that share it.
  void AddShape(std::span<const DrawList::Vertex> corners, const Level& level, SDL_Texture* texture,
                Blend blend);
  /// Notes a shape that `AddBatch` has just added from `first_vertex` on, so that what is drawn
  /// over it later may hide it.
  void NoteShape(std::span<const DrawList::Vertex> corners, const Level& level, Blend blend,
                 int first_vertex);
  /// Leaves out what opaque rectangles drawn later hide: a software driver pays for every pixel.
  void LeaveOutCovered();
  /// Adds the `piece` of a `rect` that was drawn as `quad`.
  void AddPiece(std::span<const SDL_Vertex, 6> quad, const Rect& rect, const Rect& piece);
  /// Where the vertices of one of `drawn_rects_` are.
  struct DrawnShape {
    int first_vertex;
    int vertex_count;
    /// An upright rectangle of one colour, which is cut into rectangles; any other shape is cut along them.
    bool is_rect;
  };
  /// Gathers the runs into as few calls as keep what is drawn the same.
  void JoinRuns();
  /// Lets go of the pixels that have not been drawn for `frames`, such as those of a panel that was closed.
  void ForgetUnseen(std::int64_t frames);
  /// Gives the driver the frame that `Draw` made, if it has not had it yet.
  void HandOver();
  /// Hands the driver every call of the frame, into what is drawn on now.
  void DrawCalls();
  /// Finds the parts of the window that differ from the kept frame, into `changed_`.
  void FindChanges();
  /// Mixes the hash of each triangle of `call` into the tiles that it touches.
  void HashIntoTiles(const Call& call, Vec2i tiles);
  /// Gathers the changed tiles into parts, as few as `kMostParts`, cut to the window, into `changed_`.
  void FindChangedParts(Vec2i tiles, Vec2i size);
  /// The runs of changed tiles along row `y`, into `runs`.
  void ChangedRunsOfRow(int y, Vec2i tiles, std::vector<SDL_Rect>& runs) const;
  /// Joins parts of `changed_` until no more than `kMostParts` are left.
  void JoinIntoFewestParts();
  /// Paints the parts that changed into the kept frame, and copies it to the window unless it is the window.
  void DrawChanges();
  /// Paints the parts that changed into what is drawn on, which is upside down if it is a texture.
  void DrawParts(bool upside_down);
  /// The corners of the triangles of `call` that touch `part`, into `call_vertices_`; turned upside down in a
  /// frame of `flipped_height` pixels, if one is given.
  void GatherTouching(const Call& call, const SDL_Rect& part, std::optional<int> flipped_height);
  /// What the window shows now.
  std::vector<std::uint8_t> WindowPixels();
  /// Weighs what keeping the frame spares, from the share of the window that a frame painted again.
  void NoteChangedShare(double share);
  /// Whether a triangle reads any of the `rooms` of its texture, given in its pixels.
  static bool ReadsFrom(std::span<const SDL_Vertex, 3> triangle, Vec2 texture_size,
                        std::span<const SDL_Rect> rooms);

  SdlPointer<SDL_Renderer> renderer_;
  TextureAtlas atlas_;
  /// What plain colour is drawn with, so that it does not end a call.
  Texture white_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Run> runs_;
  std::vector<Call> calls_;
  /// The bounds of every shape drawn, as far as they can hide others or be hidden.
  std::vector<DrawnRect> drawn_rects_;
  std::vector<DrawnShape> drawn_shapes_;
  std::vector<LeftOver> left_overs_;
  std::vector<SDL_Vertex> kept_vertices_;
  /// The vertices of one call, side by side.
  std::vector<SDL_Vertex> call_vertices_;
  /// Of every texture with pixels here; each goes when its texture does.
  std::vector<std::weak_ptr<Keeping>> kept_;
  /// Null where SDL does not draw with OpenGL.
  GlFlush flush_;
  /// Shows the kept frame.
  FrameCopy frame_copy_;
  /// `Draw` made a frame that the driver has not had yet.
  bool is_built_ = false;
  /// `PresentLater` handed over a frame that is not shown yet.
  bool is_handed_over_ = false;
  double painted_pixels_ = 0;
  double repainted_pixels_ = 0;
  bool redraws_changes_ = false;
  KeptIn kept_in_ = KeptIn::kNotKnown;
  bool may_keep_in_window_ = true;
  /// The frame that checks whether the window keeps it, as it was drawn, and how many frames had been shown
  /// then: it is read again once it has been shown.
  std::vector<std::uint8_t> shown_pixels_;
  std::int64_t shown_at_check_ = 0;
  std::int64_t frames_shown_ = 0;
  /// The last frame, while only changes are drawn into a texture, and the hash of what was drawn on each tile
  /// of it.
  SdlPointer<SDL_Texture> kept_frame_;
  Vec2i kept_size_{0, 0};
  std::vector<std::uint64_t> kept_tiles_;
  std::vector<std::uint64_t> tiles_;
  std::vector<SDL_Rect> changed_;
  /// Of the last frames that kept the one before, the share of the window that each painted again.
  std::vector<double> changed_shares_;
  /// While most of the window changes frame after frame, so many frames more are drawn whole into the
  /// window, as outside rest.
  int whole_frames_left_ = 0;
  bool draws_whole_ = false;
  /// Marks what shows texels written in its frame, which no other frame's hash has.
  std::uint64_t fresh_texels_ = 0;
  std::int64_t frames_handed_over_ = 0;
  std::int64_t last_forgetting_ = 0;
  /// The frame that last let go of pixels to spare the atlas a texture.
  std::int64_t last_making_room_ = -1;
};

}  // namespace tilva
