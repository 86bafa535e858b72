// The visitor of the body dispatch: the circular straights and socket connectors, whose
// bodies depend on their exact class (a registered subclass with its own AcceptVisitor,
// such as VCircMeasureStraight, is not visited and goes on to the class tests).
//
// It lives on the stack of one dispatch and refers to the context, the parameter list,
// the pass flags and the pipe excess of that dispatch; it owns none of them.
#pragma once

#include <vector>

#include "object/MvVisitor.h"
#include "object/MvVisitorImpl.h"

class MvAcisModeler;
class VCircSocketConnector;
class VCircStraight;

class MvAcisModelGenerator : public MvVisitor,
                             public MvVisitorImpl<VCircStraight>,
                             public MvVisitorImpl<VCircSocketConnector> {
 public:
  MvAcisModelGenerator(MvAcisModeler& modeler, const std::vector<double>& params,
                       const bool& withDetails, const bool& insulationPass, const bool& liningPass,
                       const double& excess)
      : modeler(modeler),
        params(params),
        withDetails(withDetails),
        insulationPass(insulationPass),
        liningPass(liningPass),
        excess(excess) {}
  ~MvAcisModelGenerator() override = default;

  // The straight of (diameter, length): in the insulation pass of an insulated straight
  // the bare duct united with one cylinder per insulation segment, grown by the
  // segment's external thickness; in the lining pass the segment cylinders alone,
  // narrowed by the internal thickness; otherwise the duct grown by the size offset.
  // False for another number of parameters.
  bool Visit(const VCircStraight* straight) override;
  // The connector of (diameter, length), grown by the size offset; false for another
  // number of parameters.
  bool Visit(const VCircSocketConnector* connector) override;

 private:
  MvAcisModeler& modeler;
  const std::vector<double>& params;
  const bool& withDetails;
  const bool& insulationPass;
  const bool& liningPass;
  const double& excess;
};
