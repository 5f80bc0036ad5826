"""A speech server for Orca that says nothing: Orca logs each SPEECH OUTPUT
line before handing it to its server, so the log holds every word without a
synthesizer (tools/orca_session.py names this module in Orca's settings)."""

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            progressCallback(context, speechserver.SayAllContext.COMPLETED)
