"""A speech server for Orca that makes no sound.

The speech test runs Orca with this module as its speech server factory
(set in the test's own orca-customizations.py), so that Orca goes through
everything it does with speech switched on, its "SPEECH OUTPUT" log lines
included, without a speech daemon or a sound device.  Orca 43 calls its
servers in camelCase, Orca 48 partly in snake_case; every call that is not
answered below does nothing and returns None."""


class _Quiet(type):
    """Calls on the class that are not answered below do nothing."""

    def __getattr__(cls, name):
        return lambda *args, **kwargs: None


class SpeechServer(metaclass=_Quiet):
    _server = None

    @classmethod
    def get_speech_server(cls, info=None):
        if cls._server is None:
            cls._server = cls()
        return cls._server

    getSpeechServer = get_speech_server
    _get_speech_server = get_speech_server
    _getSpeechServer = get_speech_server

    @classmethod
    def get_speech_servers(cls):
        return [cls.get_speech_server()]

    getSpeechServers = get_speech_servers

    @staticmethod
    def get_factory_name():
        return "Quiet"

    getFactoryName = get_factory_name

    def get_info(self=None):
        return ["Quiet", "quiet"]

    getInfo = get_info

    def get_voice_families(self, *args):
        return []

    getVoiceFamilies = get_voice_families

    def list_output_modules(self, *args):
        return []

    def __getattr__(self, name):
        return lambda *args, **kwargs: None
