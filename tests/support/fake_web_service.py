#!/usr/bin/env python3
"""A scripted web service for the client's web request tests.

Listens on 127.0.0.1 at a free port, speaks HTTP/1.1 with Content-Length, reads each
POST's multipart form and answers from a script. Every request is appended to a
JSON-lines log: its path, its form fields in order (UTF-8 text), the boundary of its
Content-Type and the times it began and ended.

  fake_web_service.py --script SCRIPT.json --log LOG.jsonl --port-file PORT

The script is a JSON list of replies, each {"path": "/userconfig/load", "status": 200,
"body": "...", "delay": 0.0, "times": 1}; the first reply whose path matches (and that has
times left) answers. "body" may be an object, sent as its JSON text; "repeat": N sends the
body N times over. "unannounced": true sends it in chunks without announcing its length
(as a server that streams does). A request nobody
scripted gets status 404 with {"Type": 0}. The port is written to the port file once the
service listens; it runs until it is ended by a signal.
"""

import argparse
import email.parser
import email.policy
import http.server
import json
import os
import sys
import threading
import time


class Script:
    def __init__(self, replies):
        self.lock = threading.Lock()
        self.replies = replies

    def take(self, path):
        with self.lock:
            for reply in self.replies:
                if reply.get("path") != path:
                    continue
                times = reply.get("times")
                if times is not None:
                    if times <= 0:
                        continue
                    reply["times"] = times - 1
                return reply
        return {"status": 404, "body": {"Type": 0}}


def parse_form(content_type, body):
    """The form's fields in order as (name, text) pairs; the boundary found."""
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode("latin-1") + b"\r\n\r\n" + body)
    fields = []
    if message.is_multipart():
        for part in message.iter_parts():
            name = part.get_param("name", header="content-disposition")
            value = part.get_payload(decode=True) or b""
            fields.append([name, value.decode("utf-8", "replace")])
    return fields, message.get_param("boundary") or ""


def make_handler(script, log_path, log_lock):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def do_POST(self):
            began = time.time()
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length > 0 else b""
            content_type = self.headers.get("Content-Type") or ""
            fields, boundary = parse_form(content_type, body)
            path = self.path
            while "//" in path:
                path = path.replace("//", "/")
            reply = script.take(path)
            delay = float(reply.get("delay", 0))
            if delay > 0:
                time.sleep(delay)
            answer = reply.get("body", "")
            if not isinstance(answer, str):
                answer = json.dumps(answer, ensure_ascii=False)
            data = answer.encode("utf-8") * int(reply.get("repeat", 1))
            ended = time.time()
            try:
                self.send_response(int(reply.get("status", 200)))
                self.send_header("Content-Type", "application/json; charset=utf-8")
                if reply.get("unannounced"):
                    self.send_header("Transfer-Encoding", "chunked")
                    self.end_headers()
                    for at in range(0, len(data), 4096):
                        chunk = data[at:at + 4096]
                        self.wfile.write(b"%x\r\n" % len(chunk) + chunk + b"\r\n")
                    self.wfile.write(b"0\r\n\r\n")
                else:
                    self.send_header("Content-Length", str(len(data)))
                    self.end_headers()
                    self.wfile.write(data)
            except OSError:
                pass
            entry = {"path": path, "fields": fields, "boundary": boundary,
                     "content_type": content_type, "began": began, "ended": ended}
            with log_lock:
                with open(log_path, "a", encoding="utf-8") as log:
                    log.write(json.dumps(entry, ensure_ascii=False) + "\n")

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--script", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--port-file", required=True)
    args = parser.parse_args()
    with open(args.script, encoding="utf-8") as f:
        script = Script(json.load(f))
    open(args.log, "w").close()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(script, args.log, threading.Lock()))
    server.daemon_threads = True
    temp = args.port_file + ".tmp"
    with open(temp, "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(temp, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
