#pragma once

#include <memory>
#include <string>

namespace sorv {
class Room;
}

namespace danhchan {

// What the module reads of the board the local user joined: its rule codes and its type.
// Without a joined room the rules are "" and the type 0.
class IJoinedRoom {
  public:
    virtual ~IJoinedRoom() = default;
    virtual std::string rules() const = 0;
    virtual int roomType() const = 0;
};

// Over the socket client's room: the room variables "rules" and "rti"; null is no room.
class JoinedRoom : public IJoinedRoom {
  public:
    explicit JoinedRoom(std::shared_ptr<const sorv::Room> room = nullptr)
        : room_(std::move(room)) {}
    std::string rules() const override;
    int roomType() const override;

  private:
    std::shared_ptr<const sorv::Room> room_;
};

}  // namespace danhchan
