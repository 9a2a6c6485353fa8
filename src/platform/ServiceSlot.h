#pragma once
// One process-wide slot per service interface. The core asks `Current<S>()`; the application
// installs its real implementation and tests install scripted ones with `ScopedService`.
// When nothing is installed, the service's headless default (`DefaultService<S>()`) answers.

#include <utility>

namespace orvanta {

/// Each service interface specialises this in its own .cpp to name its headless default.
template <class Service> Service &DefaultService();

template <class Service> Service *&ServiceSlot() {
    static Service *installed = nullptr;
    return installed;
}

template <class Service> [[nodiscard]] Service &Current() {
    Service *installed = ServiceSlot<Service>();
    return installed != nullptr ? *installed : DefaultService<Service>();
}

/// Installs a service for the lifetime of this object and restores the previous one after.
template <class Service> class ScopedService {
public:
    explicit ScopedService(Service &service)
        : previous_(std::exchange(ServiceSlot<Service>(), &service)) {}
    ~ScopedService() { ServiceSlot<Service>() = previous_; }
    ScopedService(const ScopedService &) = delete;
    ScopedService &operator=(const ScopedService &) = delete;

private:
    Service *previous_;
};

} // namespace orvanta
