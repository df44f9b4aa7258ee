#pragma once
// Lambdas joined into one visitor for std::visit.
namespace engine {

template <class... Fs>
struct Overload : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overload(Fs...) -> Overload<Fs...>;

}  // namespace engine
