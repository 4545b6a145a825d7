#!/usr/bin/python3
# A tool server client as an assistant's host runs one: connects to the
# program's tool server on 127.0.0.1 at the port given, sends "initialize",
# the "initialized" notification and a "tools/call" of the tool given
# (arguments {}), each framed with its Content-Length, and prints each
# reply's body on a line of its own, "REPLY <json>". Exits with 1 when the
# server closes early or sends no reply within 60 s.
import json
import socket
import sys


def send(connection, message):
    body = json.dumps(message).encode("utf-8")
    connection.sendall(b"Content-Length: %d\r\n\r\n" % len(body) + body)


def receive(connection, pending):
    while b"\r\n\r\n" not in pending:
        chunk = connection.recv(65536)
        if not chunk:
            raise EOFError("the server closed the connection")
        pending += chunk
    head, _, pending = pending.partition(b"\r\n\r\n")
    length = None
    for line in head.split(b"\r\n"):
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    if length is None:
        raise ValueError("a reply without Content-Length")
    while len(pending) < length:
        chunk = connection.recv(65536)
        if not chunk:
            raise EOFError("the server closed the connection")
        pending += chunk
    return pending[:length], pending[length:]


def main():
    port, tool = int(sys.argv[1]), sys.argv[2]
    with socket.create_connection(("127.0.0.1", port), timeout=60) as connection:
        pending = b""
        send(connection, {"jsonrpc": "2.0", "id": 1, "method": "initialize",
                          "params": {"protocolVersion": "2025-06-18", "capabilities": {},
                                     "clientInfo": {"name": "tour-client", "version": "1"}}})
        body, pending = receive(connection, pending)
        print("REPLY " + body.decode("utf-8"))
        send(connection, {"jsonrpc": "2.0", "method": "notifications/initialized"})
        send(connection, {"jsonrpc": "2.0", "id": 2, "method": "tools/call",
                          "params": {"name": tool, "arguments": {}}})
        body, pending = receive(connection, pending)
        print("REPLY " + body.decode("utf-8"))


try:
    main()
except (OSError, EOFError, ValueError) as error:
    print("client failed:", error)
    sys.exit(1)
