#pragma once
// A part that draws on its ship's power stores (a powered gun, beam or shield); the power manager
// hands itself over when the part's module is mounted.
namespace Ostra::Fleetline {

class Power;

class IPowerConsumer {
public:
    virtual ::Ostra::Fleetline::Power* Power() const = 0;
    virtual void SetPower(::Ostra::Fleetline::Power* power) = 0;

protected:
    ~IPowerConsumer() = default;
};

}  // namespace Ostra::Fleetline
