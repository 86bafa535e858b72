// The rectangular bends: radiused (revolved), mitred, the right-angle mitre and the
// offset (S) bend. Frame: the start face in y = 0 from x = 0 (inner edge) to its width,
// centred on z = 0; the flow leaves it towards +Y and turns towards −X.
#include <cmath>
#include <numbers>
#include <vector>

#include "product/MvAcisModeler.h"
#include "settings/MvRegUnits.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

// Taken off a bend's angle so that a right-angle bend stops just short of 90 degrees.
constexpr double kAngleMargin = 0.00001;
// The radius at which the inner side of a bend too tight for its width closes.
constexpr double kInnerRadius = 0.0001;
// Start and end widths closer than this make no taper.
constexpr double kTaperTolerance = 0.00001;

// Each (x, y) at z = −h/2 and z = +h/2.
std::vector<Point3d> Prism(std::initializer_list<std::pair<double, double>> xy, double h) {
  std::vector<Point3d> points;
  for (const auto& [x, y] : xy) {
    points.emplace_back(x, y, -h / 2);
    points.emplace_back(x, y, h / 2);
  }
  return points;
}

// The ratio of two distances; a ratio of 1 where the first is 0 (an end that does not
// move keeps its intermediate rings).
double Ratio(double after, double before) { return before == 0 ? 1.0 : std::fabs(after / before); }

}  // namespace

void MvAcisModeler::MakeRectBend(double H, double W, double W0, double K, double S0, double F, double S1) {
  const double theta = F - kAngleMargin;
  double rho = K / std::tan(theta / 2);
  const double m = W / 2 - rho;
  double shift = 0;
  if (m + kInnerRadius >= 0) {
    // Too tight for its width: the part that would cross the axis is cut away, the
    // inner side closing at kInnerRadius; the move below keeps the outer edge in place.
    W -= m;
    W0 -= m;
    const double sharp = W / 2 + kInnerRadius;
    shift = sharp - rho;
    rho = sharp;
  }
  const double inner = rho - W / 2;
  // Given so that the modeler's ring order reads outer top, inner top, inner bottom,
  // outer bottom (each ring starts at the vertex farthest from the axis, ties the one
  // farthest along it).
  const Point3d profile[4] = {Point3d(inner, 0, -H / 2), Point3d(inner + W, 0, -H / 2), Point3d(inner + W, 0, H / 2),
                              Point3d(inner, 0, H / 2)};
  body = Body::axisRevolution(profile, nullptr, 4, Vector3d(0, 1, 0), Line3d(Point3d::kOrigin, Vector3d::kZDir), theta,
                              2 * resolution);

  std::vector<AModeler::Vertex*> V;
  V.reserve(body.vertexCount());
  for (AModeler::Vertex* v = body.vertexList(); v; v = v->next()) V.push_back(v);
  const int n = static_cast<int>(V.size());
  for (int i = 0; i < n; ++i) {
    Point3d p = V[i]->point();
    p.x -= inner;
    // The first angular step becomes the start straight, the end ring carries the end
    // straight along the end direction.
    if (i < n - 4) p.y += S0;
    if (i < 4) {
      p.x -= std::sin(theta) * S1;
      p.y += std::cos(theta) * S1;
    }
    V[i]->setPoint(p);
  }

  if (std::fabs(W0 - W) >= kTaperTolerance) {
    auto x = [&](int i) { return V[i]->point().x; };
    const double d1 = std::fabs(x(2) - x(n - 2)), d3 = std::fabs(x(3) - x(n - 1));
    V[n - 4]->setPoint(Point3d(W0, 0, H / 2));
    V[n - 3]->setPoint(Point3d(0, 0, H / 2));
    V[n - 2]->setPoint(Point3d(0, 0, -H / 2));
    V[n - 1]->setPoint(Point3d(W0, 0, -H / 2));
    const double d2 = std::fabs(x(2) - x(n - 2)), d4 = std::fabs(x(3) - x(n - 1));
    const double r1 = Ratio(d2, d1), r2 = Ratio(d4, d3);
    const double s1 = W > W0 ? d1 - d2 : d2 - d1;
    const double outerEnd = x(0);
    auto setX = [&](int i, double value) {
      Point3d p = V[i]->point();
      p.x = value;
      V[i]->setPoint(p);
    };
    // Every ring between the end ring and the start ring is spread from the end width
    // to the start width.
    for (int i = 4; i < n - 4; i += 4) {
      setX(i + 1, r1 * (x(i + 1) + s1));
      setX(i + 2, r1 * (x(i + 2) + s1));
      setX(i + 3, outerEnd + r2 * (x(i + 3) - outerEnd));
      setX(i, outerEnd + r2 * (x(i) - outerEnd));
    }
  }
  if (shift > 0) body.translate(Vector3d(2 * shift, 0, 0));
}

void MvAcisModeler::MakeRectMitreBend(double H, double W, double W0, double K, double S0, double F) {
  const double h = W / 2;
  const double X = K * (1 + std::cos(F)), Y = h - K * std::sin(F);
  const double prX = Y + h * std::cos(F), prY = X + h * std::sin(F) + S0;
  const double psX = Y - h * std::cos(F), psY = X - h * std::sin(F) + S0;
  const double piY = K - std::tan(F / 2) * W / 2 + S0;
  // Where the outer side of the end leg through Pr meets the line x = W0.
  const double poY = prY - std::cos(F) * (W0 - prX) / std::sin(F);
  const Body start = ConvexHull(Prism({{0, 0}, {W0, 0}, {0, piY}, {W0, poY}}, H));
  const Body end = ConvexHull(Prism({{0, piY}, {W0, poY}, {psX, psY}, {prX, prY}}, H));
  body.init();
  body += end + start;
}

void MvAcisModeler::MakeRightAngleMitreBend(double H, double W, double S0, double S1) {
  body = ConvexHull(Prism({{0, 0}, {W, 0}, {0, S0}, {W, S0 + W}}, H));
  body += ConvexHull(Prism({{0, S0}, {W, S0 + W}, {-S1, S0}, {-S1, S0 + W}}, H));
}

double MvAcisModeler::SBendLengthening(double H0, double V, double L, double S0, double S1, double unit) {
  // The sloped middle takes s = H0·tan(φ/2) of the straights, φ = atan(|V|/x), for the
  // first x (in whole units) at which x + S0 + S1 + s reaches L. As s never exceeds H0,
  // every x below L − S0 − S1 − H0 surely continues the search, so it starts there.
  auto slope = [&](double x) { return H0 * std::tan(std::atan(std::fabs(V) / x) / 2); };
  const double sure = L - S0 - S1 - H0;
  double k = sure > 0 ? std::ceil(sure / unit) - 1 : 0;
  if (k < 0) k = 0;
  double x = k * unit;
  double s = k > 0 ? slope(x) : 0;
  double before = 0;  // set by the first step, which the start taken always runs
  while (L > x + S0 + S1 + s) {
    before = s;
    ++k;
    x = k * unit;
    s = slope(x);
  }
  return before;
}

void MvAcisModeler::MakeRectSBend(double H0, double W, double V, double L, double S0, double S1, double H1) {
  const double extra = SBendLengthening(H0, V, L, S0, S1, MvRegUnits::MeasureValue(1));
  double Ti = S0, Bi = S0, To = S1, Bo = S1;
  if (V < 0) {
    Ti += extra;
    Bo += extra;
  } else {
    Bi += extra;
    To += extra;
  }
  const double inTop = -V / 2 + H0 / 2, inBottom = -V / 2 - H0 / 2;
  const double outTop = V / 2 + H0 / 2, outBottom = outTop - H1;
  // Each (x, z) at y = ±W/2.
  auto section = [W](std::initializer_list<std::pair<double, double>> xz) {
    std::vector<Point3d> points;
    for (const auto& [x, z] : xz) {
      points.emplace_back(x, -W / 2, z);
      points.emplace_back(x, W / 2, z);
    }
    return points;
  };
  body = ConvexHull(section({{-L / 2, inTop}, {-L / 2, inBottom}, {-L / 2 + Ti, inTop}, {-L / 2 + Bi, inBottom}}));
  // Where the straights fill the whole length the middle is flat, and there is nothing
  // of it to unite.
  if (-L / 2 + Ti != L / 2 - To || -L / 2 + Bi != L / 2 - Bo) {
    body += ConvexHull(section({{-L / 2 + Ti, inTop}, {-L / 2 + Bi, inBottom}, {L / 2 - To, outTop}, {L / 2 - Bo, outBottom}}));
  }
  body += ConvexHull(section({{L / 2 - To, outTop}, {L / 2 - Bo, outBottom}, {L / 2, outTop}, {L / 2, outBottom}}));
}
