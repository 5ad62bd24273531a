uniform vec3 u_cameraPosition;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyBottom;

in vec4 v_farPoint;

out vec4 fragColor;

void main() {
    vec3 direction = normalize(v_farPoint.xyz / v_farPoint.w - u_cameraPosition);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(u_skyHorizon, u_skyTop, pow(up, 0.55)) : mix(u_skyHorizon, u_skyBottom, pow(-up, 0.55));
    // A soft glow around the sun.
    float towardsSun = max(dot(direction, u_sunDirection), 0.0);
    color += u_sunColor * (0.35 * pow(towardsSun, 24.0) + 0.6 * pow(towardsSun, 600.0));
    fragColor = vec4(color, 1.0);
}
