#pragma once
// A reusable meeting point of a fixed number of threads (what std::barrier
// does; MinGW's std::barrier waits through a proxy that can miss a wake-up).
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace testing_support {

class Rendezvous {
 public:
  explicit Rendezvous(std::size_t parties) : parties_(parties) {}

  void ArriveAndWait() {
    std::unique_lock lock(mutex_);
    const std::size_t phase = phase_;
    if (++arrived_ == parties_) {
      arrived_ = 0;
      ++phase_;
      allArrived_.notify_all();
      return;
    }
    allArrived_.wait(lock, [&] { return phase_ != phase; });
  }

 private:
  const std::size_t parties_;
  std::size_t arrived_ = 0;
  std::size_t phase_ = 0;
  std::mutex mutex_;
  std::condition_variable allArrived_;
};

}  // namespace testing_support
