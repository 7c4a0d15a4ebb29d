"""A mouse for the Wayland tests: a client of the compositor's virtual
pointer protocol (zwlr_virtual_pointer_v1, which sway offers), speaking the
Wayland wire format itself, since Debian packages no such client. The pointer
lives as long as its connection: the compositor sends its moves and clicks to
the window beneath it, as it does a real mouse's."""
import os
import socket
import struct
import time

BUTTONS = {"left": 0x110, "right": 0x111, "middle": 0x112}  # linux/input-event-codes.h
VERTICAL, HORIZONTAL = 0, 1

DISPLAY_ID = 1
DISPLAY_SYNC, DISPLAY_GET_REGISTRY = 0, 1
REGISTRY_BIND = 0
REGISTRY_GLOBAL = 0
DISPLAY_ERROR = 0
CALLBACK_DONE = 0
MANAGER = "zwlr_virtual_pointer_manager_v1"
MANAGER_CREATE_POINTER = 0
POINTER_MOTION_ABSOLUTE, POINTER_BUTTON, POINTER_AXIS, POINTER_FRAME = 1, 2, 3, 4
POINTER_AXIS_SOURCE = 5
WHEEL = 0


def _uint(value):
    return struct.pack("<I", value & 0xFFFFFFFF)


def _fixed(value):
    return struct.pack("<i", int(round(value * 256)))


def _string(text):
    data = text.encode() + b"\0"
    return _uint(len(data)) + data + b"\0" * (-len(data) % 4)


class VirtualPointer:
    def __init__(self, output_size, display=None):
        path = display or os.environ["WAYLAND_DISPLAY"]
        if not path.startswith("/"):
            path = os.path.join(os.environ["XDG_RUNTIME_DIR"], path)
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.connect(path)
        self._extent = output_size
        self._next_id = DISPLAY_ID + 1
        self._start = time.monotonic()
        registry = self._new_id()
        self._send(DISPLAY_ID, DISPLAY_GET_REGISTRY, _uint(registry))
        globals_ = {}
        for sender, opcode, body in self._roundtrip():
            if sender == registry and opcode == REGISTRY_GLOBAL:
                name, = struct.unpack_from("<I", body)
                length, = struct.unpack_from("<I", body, 4)
                interface = body[8:8 + length - 1].decode()
                version, = struct.unpack_from("<I", body, 8 + length + (-length % 4))
                globals_[interface] = (name, version)
        if MANAGER not in globals_:
            raise RuntimeError("the compositor offers no virtual pointer")
        name, _ = globals_[MANAGER]
        manager = self._new_id()
        self._send(registry, REGISTRY_BIND, _uint(name) + _string(MANAGER) + _uint(1) + _uint(manager))
        self._pointer = self._new_id()
        self._send(manager, MANAGER_CREATE_POINTER, _uint(0) + _uint(self._pointer))
        list(self._roundtrip())

    def move(self, x, y):
        """Puts the pointer at (x, y) of the output."""
        width, height = self._extent
        self._send(self._pointer, POINTER_MOTION_ABSOLUTE,
                   _uint(self._time()) + _uint(x) + _uint(y) + _uint(width) + _uint(height))
        self._frame()

    def press(self, button="left"):
        self._button(button, 1)

    def release(self, button="left"):
        self._button(button, 0)

    def click(self, x, y, button="left"):
        self.move(x, y)
        self.press(button)
        self.release(button)

    def wheel(self, steps, axis=VERTICAL):
        """Turns the wheel by `steps` notches; positive turns it towards the
        user, or tilts it to the right on the HORIZONTAL axis."""
        self._send(self._pointer, POINTER_AXIS_SOURCE, _uint(WHEEL))
        self._send(self._pointer, POINTER_AXIS, _uint(self._time()) + _uint(axis) + _fixed(15.0 * steps))
        self._frame()

    def close(self):
        self._socket.close()

    def _button(self, button, state):
        self._send(self._pointer, POINTER_BUTTON, _uint(self._time()) + _uint(BUTTONS[button]) + _uint(state))
        self._frame()

    def _frame(self):
        self._send(self._pointer, POINTER_FRAME, b"")
        list(self._roundtrip())

    def _time(self):
        return int((time.monotonic() - self._start) * 1000)

    def _new_id(self):
        self._next_id += 1
        return self._next_id - 1

    def _send(self, sender, opcode, body):
        self._socket.sendall(_uint(sender) + _uint((8 + len(body)) << 16 | opcode) + body)

    def _roundtrip(self):
        """The events up to the compositor's answer to a sync: it has then
        handled every request sent before."""
        callback = self._new_id()
        self._send(DISPLAY_ID, DISPLAY_SYNC, _uint(callback))
        buffer = b""
        while True:
            while len(buffer) < 8:
                buffer += self._receive()
            sender, word = struct.unpack_from("<II", buffer)
            size, opcode = word >> 16, word & 0xFFFF
            while len(buffer) < size:
                buffer += self._receive()
            body, buffer = buffer[8:size], buffer[size:]
            if sender == DISPLAY_ID and opcode == DISPLAY_ERROR:
                length, = struct.unpack_from("<I", body, 8)
                raise RuntimeError("the compositor refused: " + body[12:12 + length - 1].decode())
            if sender == callback and opcode == CALLBACK_DONE:
                return
            yield sender, opcode, body

    def _receive(self):
        data = self._socket.recv(65536)
        if not data:
            raise RuntimeError("the compositor closed the connection")
        return data

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
