// Hidden-line removal over a chain of polyhedral bodies for a parallel view: every drawn
// edge is cut at the projected outlines of the front faces near it (found through square
// cells of about a face's size), and each piece is classed by the depth of the faces that
// cover its midpoint.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <unordered_set>
#include <utility>

#include "modeler/Body.h"
#include "modeler/EarClipper.h"

namespace AModeler {
namespace {

struct P2 {
  double x, y;
};

struct ViewFace {
  Face* face;
  uint32_t first, count;  // its outline: FrontFaces::corners[first, first + count)
  Vector3d normal;        // of the plane normal · p + d = 0 in view space
  double d;
  double minX, minY, maxX, maxY;
};

// The faces turned towards the viewer, with their outlines in one shared array so that a
// run over many bodies does not allocate per face.
struct FrontFaces {
  std::vector<ViewFace> faces;
  std::vector<P2> corners;

  std::span<const P2> outline(const ViewFace& f) const { return {corners.data() + f.first, f.count}; }
};

double distToSegment(const P2& p, const P2& a, const P2& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Inside, or on the outline within tol. Crossing parity copes with bridge edges, which
// are run over twice and cancel.
bool covers(const ViewFace& f, std::span<const P2> outline, const P2& p, double tol) {
  if (p.x < f.minX - tol || p.x > f.maxX + tol || p.y < f.minY - tol || p.y > f.maxY + tol) return false;
  bool inside = false;
  const size_t n = outline.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const P2& a = outline[i];
    const P2& b = outline[j];
    if (distToSegment(p, a, b) <= tol) return true;
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

double depthAt(const ViewFace& f, const P2& p) {
  return -(f.normal.x * p.x + f.normal.y * p.y + f.d) / f.normal.z;
}

// The faces by the square cells their boxes meet. The side follows the size of the faces,
// never the spread of the scene: sized from the box of all faces, cells would grow with
// one body far off from the rest until the main group crowded into a few of them. Only
// the occupied part of the plane is stored: the cells come in tiles of 4 × 4, found
// through an open-addressing table keyed by tile column and row, each tile holding its
// cells' ranges of one array of faces, filled in face order. The tiles lie in that
// array in row order, so that queries close together read memory close together.
class FaceGrid {
 public:
  explicit FaceGrid(const std::vector<ViewFace>& faces) : faces_(faces), stamp_(faces.size(), 0) {
    if (faces.empty()) return;
    chooseSide();
    slots_.assign(std::bit_ceil(faces.size() / 4 + 16), Slot{});
    shift_ = 64 - std::countr_zero(slots_.size());

    // Count each cell's faces, the tiles numbered as first met.
    std::vector<uint32_t> count;
    forEachCell([&](size_t, uint32_t i, uint32_t j) { ++count[tileCell(insert(tileKey(i, j), count), i, j)]; });

    // Renumber the tiles in row order and lay their cells out in that order.
    const size_t tiles = tileKeys_.size();
    std::vector<uint32_t> order(tiles);
    for (uint32_t t = 0; t < tiles; ++t) order[t] = t;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return tileKeys_[a] < tileKeys_[b]; });
    std::vector<uint64_t> keys(tiles);
    start_.resize(tiles * kTileCells + 1);
    uint32_t next = 0;
    for (uint32_t r = 0; r < tiles; ++r) {
      keys[r] = tileKeys_[order[r]];
      for (uint32_t c = 0; c < kTileCells; ++c) {
        start_[r * kTileCells + c] = next;
        next += count[order[r] * kTileCells + c];
      }
    }
    start_.back() = next;
    tileKeys_.swap(keys);
    rehash();

    entries_.resize(next);
    std::vector<uint32_t> fill(start_.begin(), start_.end() - 1);
    forEachCell([&](size_t face, uint32_t i, uint32_t j) {
      entries_[fill[tileCell(find(tileKey(i, j))->tile, i, j)]++] = static_cast<uint32_t>(face);
    });
  }

  // The faces whose boxes meet the box given, each once.
  void query(double x0, double y0, double x1, double y1, std::vector<int>& out) {
    out.clear();
    if (entries_.empty()) return;
    ++round_;
    const Span span = cellsOf(x0, y0, x1, y1);
    // The cells of tile t within the span, a run of entries for each of its rows.
    auto take = [&](uint32_t t, uint32_t ti, uint32_t tj) {
      const uint32_t i0 = std::max(span.i0, ti << kTileBits), i1 = std::min(span.i1, (ti << kTileBits) + kTile - 1);
      const uint32_t j0 = std::max(span.j0, tj << kTileBits), j1 = std::min(span.j1, (tj << kTileBits) + kTile - 1);
      for (uint32_t j = j0; j <= j1; ++j) {
        const uint32_t end = start_[tileCell(t, i1, j) + 1];
        for (uint32_t k = start_[tileCell(t, i0, j)]; k < end; ++k) {
          const uint32_t f = entries_[k];
          if (stamp_[f] == round_) continue;
          stamp_[f] = round_;
          const ViewFace& v = faces_[f];
          if (v.maxX >= x0 && v.minX <= x1 && v.maxY >= y0 && v.minY <= y1) out.push_back(static_cast<int>(f));
        }
      }
    };
    const uint32_t ti0 = span.i0 >> kTileBits, ti1 = span.i1 >> kTileBits;
    const uint32_t tj0 = span.j0 >> kTileBits, tj1 = span.j1 >> kTileBits;
    // A box over more tiles than are stored is cheaper to meet by walking the stored ones:
    // a long edge none of whose faces is in the grid (the underside of a long body
    // whose top is in pieces, seen across) can span a wide stretch of empty tiles.
    const double spanned = static_cast<double>(ti1 - ti0 + 1) * static_cast<double>(tj1 - tj0 + 1);
    if (spanned > static_cast<double>(tileKeys_.size())) {
      for (uint32_t t = 0; t < tileKeys_.size(); ++t) {
        const uint32_t ti = static_cast<uint32_t>(tileKeys_[t]), tj = static_cast<uint32_t>(tileKeys_[t] >> 32);
        if (ti >= ti0 && ti <= ti1 && tj >= tj0 && tj <= tj1) take(t, ti, tj);
      }
      return;
    }
    for (uint32_t tj = tj0; tj <= tj1; ++tj)
      for (uint32_t ti = ti0; ti <= ti1; ++ti)
        if (const Slot* s = find(keyOf(ti, tj))) take(s->tile, ti, tj);
  }

 private:
  static constexpr uint32_t kTileBits = 2, kTile = 1 << kTileBits, kTileCells = kTile * kTile;
  static constexpr uint64_t kEmpty = ~uint64_t{0};  // no tile column or row reaches 2^32 - 1
  // The faces meet at most this many cells each on average; it bounds the contents.
  static constexpr double kCellsPerFace = 8;
  static_assert(kCellsPerFace >= 4, "at the spread of the faces each meets up to four cells");

  struct Slot {
    uint64_t key = kEmpty;
    uint32_t tile = 0;  // into tileKeys_, and of kTileCells cells in start_
  };
  struct Span {
    uint32_t i0, j0, i1, j1;  // cell columns and rows, inclusive
  };

  // The smallest side (to within 5 %) at which the faces meet at most kCellsPerFace
  // cells each on average: small cells hold few faces besides those a query wants, and
  // the budget keeps the contents O(faces) however large some faces are. At the spread
  // of the faces each meets at most four; at 2^-30 of it columns and rows still fit 32
  // bits.
  void chooseSide() {
    minX_ = minY_ = 1e300;
    maxX_ = maxY_ = -1e300;
    for (const ViewFace& f : faces_) {
      minX_ = std::min(minX_, f.minX);
      minY_ = std::min(minY_, f.minY);
      maxX_ = std::max(maxX_, f.maxX);
      maxY_ = std::max(maxY_, f.maxY);
    }
    const double spread = std::max(maxX_ - minX_, maxY_ - minY_);
    if (spread <= 0) {  // all faces at one point: any side will do
      setSide(1);
      return;
    }
    const double budget = kCellsPerFace * static_cast<double>(faces_.size());
    double lo = spread / (1 << 30), hi = spread;
    setSide(lo);
    if (cellsMet() <= budget) hi = lo;
    while (hi > 1.05 * lo) {
      const double mid = std::sqrt(lo * hi);
      setSide(mid);
      (cellsMet() <= budget ? hi : lo) = mid;
    }
    setSide(hi);
  }
  void setSide(double side) {
    side_ = side;
    nx_ = static_cast<uint32_t>(std::floor((maxX_ - minX_) / side)) + 1;
    ny_ = static_cast<uint32_t>(std::floor((maxY_ - minY_) / side)) + 1;
  }
  // How many cells the faces' boxes meet in all.
  double cellsMet() const {
    double met = 0;
    for (const ViewFace& f : faces_) {
      const Span s = cellsOf(f.minX, f.minY, f.maxX, f.maxY);
      met += static_cast<double>(s.i1 - s.i0 + 1) * static_cast<double>(s.j1 - s.j0 + 1);
    }
    return met;
  }

  // Cells are found by clamping, so a box reaching beyond the faces still meets the
  // border cells, and two boxes that meet always share a cell.
  Span cellsOf(double x0, double y0, double x1, double y1) const {
    return {cellOf((x0 - minX_) / side_, nx_), cellOf((y0 - minY_) / side_, ny_), cellOf((x1 - minX_) / side_, nx_),
            cellOf((y1 - minY_) / side_, ny_)};
  }
  static uint32_t cellOf(double v, uint32_t n) {
    return v <= 0 ? 0 : v >= n - 1 ? n - 1 : static_cast<uint32_t>(v);
  }
  // fn(face, column, row) for every cell every face meets, in face order.
  template <class F>
  void forEachCell(F&& fn) const {
    for (size_t f = 0; f < faces_.size(); ++f) {
      const Span s = cellsOf(faces_[f].minX, faces_[f].minY, faces_[f].maxX, faces_[f].maxY);
      for (uint32_t j = s.j0; j <= s.j1; ++j)
        for (uint32_t i = s.i0; i <= s.i1; ++i) fn(f, i, j);
    }
  }
  static uint64_t keyOf(uint32_t ti, uint32_t tj) { return uint64_t{tj} << 32 | ti; }
  static uint64_t tileKey(uint32_t i, uint32_t j) { return keyOf(i >> kTileBits, j >> kTileBits); }
  // Cell (i, j)'s place in start_, its tile being t.
  static uint32_t tileCell(uint32_t t, uint32_t i, uint32_t j) {
    return t * kTileCells + (j & (kTile - 1)) * kTile + (i & (kTile - 1));
  }

  size_t home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
  const Slot* find(uint64_t key) const {
    for (size_t k = home(key);; k = (k + 1) & (slots_.size() - 1)) {
      if (slots_[k].key == key) return &slots_[k];
      if (slots_[k].key == kEmpty) return nullptr;
    }
  }
  // The tile of the key, numbered next and given its cells' counts if new.
  uint32_t insert(uint64_t key, std::vector<uint32_t>& count) {
    size_t k = home(key);
    for (; slots_[k].key != kEmpty; k = (k + 1) & (slots_.size() - 1))
      if (slots_[k].key == key) return slots_[k].tile;
    const uint32_t t = static_cast<uint32_t>(tileKeys_.size());
    slots_[k] = {key, t};
    tileKeys_.push_back(key);
    count.resize(count.size() + kTileCells, 0);
    if (2 * tileKeys_.size() > slots_.size()) grow();
    return t;
  }
  // Twice the slots, keeping at most half of them taken.
  void grow() {
    slots_.resize(2 * slots_.size());
    --shift_;
    rehash();
  }
  // The slots filled afresh from tileKeys_.
  void rehash() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    for (uint32_t t = 0; t < tileKeys_.size(); ++t) {
      size_t k = home(tileKeys_[t]);
      while (slots_[k].key != kEmpty) k = (k + 1) & (slots_.size() - 1);
      slots_[k] = {tileKeys_[t], t};
    }
  }

  const std::vector<ViewFace>& faces_;
  std::vector<Slot> slots_;       // a power of two of them, at most half taken
  int shift_ = 64;                // 64 - log2 of their count
  std::vector<uint64_t> tileKeys_;  // by tile, in row order once built
  std::vector<uint32_t> start_;   // cell c of tile t: entries_[start_[t·16 + c], start_[t·16 + c + 1])
  std::vector<uint32_t> entries_;
  std::vector<unsigned> stamp_;
  unsigned round_ = 0;
  uint32_t nx_ = 1, ny_ = 1;
  double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0, side_ = 1;
};

}  // namespace

void Body::hideDisplay(const Transf3d& view, OutputPolylineCallback* callback, bool dummy,
                       int improvement, const Transf3d* integerTransform) {
  std::vector<Body*> chain;
  std::unordered_set<const Body*> seen;
  for (Body* b = this; b && seen.insert(b).second; b = b->next_) chain.push_back(b);

  // View positions of every vertex, body k's vertex i at at[vertexBase[k] + i]; and the
  // front face each face is, body k's face i at frontOf[faceBase[k] + i] (-1: none).
  std::vector<size_t> vertexBase(chain.size() + 1, 0), faceBase(chain.size() + 1, 0);
  for (size_t k = 0; k < chain.size(); ++k) {
    vertexBase[k + 1] = vertexBase[k] + chain[k]->vertices_.size();
    faceBase[k + 1] = faceBase[k] + chain[k]->faces_.size();
  }
  std::vector<Point3d> at;
  at.reserve(vertexBase.back());
  double extent = 1;
  for (size_t k = 0; k < chain.size(); ++k) {
    chain[k]->refreshPlanes();
    for (const Vertex& v : chain[k]->vertices_) {
      const Point3d p = view * v.point_;
      at.push_back(p);
      extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    }
  }
  const double tol = 1e-9 * extent;
  auto pos = [&](size_t k, const Vertex* v) -> const Point3d& { return at[vertexBase[k] + v->index_]; };

  // Front faces (normal towards the viewer) are the only ones that can cover anything.
  FrontFaces front;
  std::vector<int> frontOf(faceBase.back(), -1);
  size_t halfEdges = 0;
  for (const Body* b : chain) halfEdges += b->edges_.size();
  front.faces.reserve(faceBase.back());
  front.corners.reserve(halfEdges);
  for (size_t k = 0; k < chain.size(); ++k)
    for (Face& f : chain[k]->faces_) {
      f.setFlagOff(Entity::kVisibleFlag);
      const Vector3d n = (view * f.plane_.normal).normalize();
      if (n.z <= 1e-12) continue;
      ViewFace vf{&f, static_cast<uint32_t>(front.corners.size()), 0, n, 0, 1e300, 1e300, -1e300, -1e300};
      const Edge* e = f.loop_;
      do {
        const Point3d& p = pos(k, e->vertex_);
        front.corners.push_back({p.x, p.y});
        vf.minX = std::min(vf.minX, p.x);
        vf.minY = std::min(vf.minY, p.y);
        vf.maxX = std::max(vf.maxX, p.x);
        vf.maxY = std::max(vf.maxY, p.y);
        e = e->next_;
      } while (e != f.loop_);
      vf.count = static_cast<uint32_t>(front.corners.size() - vf.first);
      vf.d = -n.dot(pos(k, f.loop_->vertex_).asVector());
      frontOf[faceBase[k] + f.index_] = static_cast<int>(front.faces.size());
      front.faces.push_back(vf);
    }
  FaceGrid grid(front.faces);
  std::vector<int> near;

  auto hiddenAt = [&](const Point3d& m, const Face* own1, const Face* own2) {
    const P2 p{m.x, m.y};
    grid.query(p.x - tol, p.y - tol, p.x + tol, p.y + tol, near);
    for (int i : near) {
      const ViewFace& f = front.faces[i];
      if (f.face == own1 || f.face == own2) continue;
      if (covers(f, front.outline(f), p, tol) && depthAt(f, p) > m.z + tol) return true;
    }
    return false;
  };

  std::vector<double> cuts;
  std::vector<int> candidates;
  for (size_t k = 0; k < chain.size(); ++k) {
    Body& body = *chain[k];
    const bool showHidden = body.hiddenLines_ == 1;
    for (Face& f : body.faces_) {
      Edge* e = f.loop_;
      do {
        Edge* cur = e;
        e = e->next_;
        Edge* other = cur->partner_;
        // Each edge once, along the half that runs to the higher vertex index: the output
        // then depends on the body's own numbering only, never on where it was allocated.
        if (cur->bridge_ || (other && cur->vertex_->index_ >= cur->next_->vertex_->index_)) continue;
        const bool f1 = frontOf[faceBase[k] + cur->face_->index_] >= 0;
        const bool f2 = other && frontOf[faceBase[k] + other->face_->index_] >= 0;
        const bool sharp = !cur->approximating_ && cur->isFlagOff(Entity::kSmoothFlag);
        if (!sharp && (!other || f1 == f2)) continue;  // a facet edge off the silhouette
        const Point3d P = pos(k, cur->vertex_), Q = pos(k, cur->next_->vertex_);
        const P2 a{P.x, P.y}, b{Q.x, Q.y};
        if (std::hypot(b.x - a.x, b.y - a.y) <= tol) continue;  // seen end-on
        const Face* own1 = cur->face_;
        const Face* own2 = other ? other->face_ : nullptr;

        cuts.assign({0.0, 1.0});
        grid.query(std::min(a.x, b.x) - tol, std::min(a.y, b.y) - tol, std::max(a.x, b.x) + tol,
                   std::max(a.y, b.y) + tol, candidates);
        for (int i : candidates) {
          const ViewFace& vf = front.faces[i];
          if (vf.face == own1 || vf.face == own2) continue;
          const std::span<const P2> outline = front.outline(vf);
          const size_t n = outline.size();
          for (size_t j = 0; j < n; ++j) {
            const P2& c = outline[j];
            const P2& d = outline[(j + 1) % n];
            const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
            if (std::fabs(den) > 1e-300) {
              const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
              const double s = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
              if (t > 0 && t < 1 && s >= -1e-12 && s <= 1 + 1e-12) cuts.push_back(t);
            }
            // Outline corners on the edge (also for outline sides along it).
            if (distToSegment(c, a, b) <= tol) {
              const double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
              const double t = ((c.x - a.x) * (b.x - a.x) + (c.y - a.y) * (b.y - a.y)) / l2;
              if (t > 0 && t < 1) cuts.push_back(t);
            }
          }
        }
        std::sort(cuts.begin(), cuts.end());
        // Pieces: runs of equal visibility between the cuts.
        double runStart = 0;
        int runHidden = -1;
        auto emit = [&](double t0, double t1, bool hidden) {
          if (hidden && !showHidden) return;
          if (!hidden) {
            if (f1) cur->face_->setFlagOn(Entity::kVisibleFlag);
            if (f2) other->face_->setFlagOn(Entity::kVisibleFlag);
          }
          if (!callback) return;
          Edge* edges[2] = {cur, cur};
          const Point3d pts[2] = {P + (Q - P) * t0, P + (Q - P) * t1};
          callback->outputPolyline(edges, pts, 2, false, !hidden);
        };
        for (size_t i = 0; i + 1 < cuts.size(); ++i) {
          const double t0 = cuts[i], t1 = cuts[i + 1];
          if (t1 - t0 <= 1e-12) continue;
          const int hidden = hiddenAt(P + (Q - P) * ((t0 + t1) / 2), own1, own2) ? 1 : 0;
          if (runHidden < 0) {
            runHidden = hidden;
          } else if (hidden != runHidden) {
            emit(runStart, t0, runHidden == 1);
            runStart = t0;
            runHidden = hidden;
          }
        }
        if (runHidden >= 0) emit(runStart, 1.0, runHidden == 1);
      } while (e != f.loop_);
    }
  }

  // A front face none of whose drawn edges showed may still show inside: sample the
  // centroids of its triangles.
  std::vector<Point3d> loop;
  for (const ViewFace& vf : front.faces) {
    if (vf.face->isFlagOn(Entity::kVisibleFlag)) continue;
    loop.clear();
    for (const P2& p : front.outline(vf)) {
      loop.emplace_back(p.x, p.y, -(vf.normal.x * p.x + vf.normal.y * p.y + vf.d) / vf.normal.z);
    }
    for (const auto& t : clipEars(loop, Vector3d(0, 0, 1))) {
      const Point3d c((loop[t[0]].x + loop[t[1]].x + loop[t[2]].x) / 3,
                      (loop[t[0]].y + loop[t[1]].y + loop[t[2]].y) / 3,
                      (loop[t[0]].z + loop[t[1]].z + loop[t[2]].z) / 3);
      if (!hiddenAt(c, vf.face, nullptr)) {
        vf.face->setFlagOn(Entity::kVisibleFlag);
        break;
      }
    }
  }
}

}  // namespace AModeler
